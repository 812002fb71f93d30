#pragma once

#include "core/types/Rarity.h"
#include "engine/kit/Kit.h"

/// One star of a row, which can come crashing into its place.
class StarAnim : public Component {
public:
  void UpdateUI(Sprite sprite);
  void Hide();
  void Play();
};

/// A row of three to six stars. It builds itself; a rarity of `None` changes nothing.
class RarityStarUI : public Component {
public:
  explicit RarityStarUI(float starSize = 64) : _starSize(starSize) {}

  /// With `isHide` the stars keep their places unseen, for PlayShowAnimation.
  void UpdateUI(Rarity rarity, bool isHide = false);
  Routine<> PlayShowAnimation(Rarity rarity);

  void OnCreated() override;

private:
  std::array<Handle<StarAnim>, 6> _stars;
  float _starSize;
};

/// A rarity's name in its own colours. It builds itself, and hides for a rarity without a name.
class RarityLabel : public Component {
public:
  void UpdateUI(Rarity rarity);

  void OnCreated() override;
};
