#pragma once

#include "engine/sound/SoundSource.h"
#include "room/furniture/FurnitureComponent.h"

/// Adds the component that the settings name to a piece's node.
FurnitureComponent& AddFurnitureComponent(Node& piece, const FurnitureComponentData& settings);

/// A sliding door that each tap opens or shuts.
class FusumaController : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  void OnStart() override;
  void OnTapped() override;

private:
  bool _isOpen = false;
};

/// A computer that a tap wakes from its screen saver for a few seconds.
class PcController : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  void OnStart() override;
  void OnTapped() override;

private:
  WaitSeconds Show(Sprite screen, float seconds);
  Routine<> SaveScreen();
  Routine<> WakeUp();
};

/// Shows one of several pictures, and the next on each tap.
class SpriteChangeFurniture : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  void OnStart() override { ShowOnly(0); }
  void OnTapped() override;

private:
  void ShowOnly(size_t index);

  size_t _currentIndex = 0;
};

/// Sounds on a tap, through the shared player.
class FurTapSE : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  void OnTapped() override;
};

/// Spins one part six times on a tap.
class FurTapRoll : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  void OnTapped() override;
};

/// Its music takes the place of the room's for as long as it stands there.
class BGMChangeFurniture : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  const Sound& Music() const { return settings.music; }
  void OnStart() override;
  void OnDestroyed() override;
};

/// Sounds on a tap, on a source of its own, so that a new tap cuts the last one short.
class TapSoundFurniture : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  void OnTapped() override { Play(settings.tapAudio); }

protected:
  void Play(const Sound& sound);
};

/// The same with several sounds in turn.
class TapOrderSoundsFurniture : public TapSoundFurniture {
public:
  using TapSoundFurniture::TapSoundFurniture;

  void OnTapped() override;

private:
  size_t _nowIndex = 0;
};
