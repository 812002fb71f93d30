/*
 * Declares five lesson scenes and the falling objects, tossed pancake, pan and light that go with
 * them. Each scene is a training state that passes its own TrainingType to the base constructor,
 * and each overrides OnCreated and the OnEnter routine. Scenes that need work every frame add
 * OnUpdate, and DJScene alone adds OnExit. Cakes and rocks share FallingThing, which is itself a
 * WorldTapObject, so the tap handlers can take them by that base type.
 */
#pragma once

#include "core/flipbook/FlipAnimation.h"
#include "core/util/Timer.h"
#include "engine/tween/Tween.h"
#include "flow/state/TrainingState.h"
#include "room/Bounds2D.h"
#include "room/world/WorldTapObject.h"

// Naming these types is enough here, since the header only holds handles and references to them.
// Code that uses their members needs the full headers.
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;

/// Something that falls into a lesson from high above and waits on the floor for a tap.
class FallingThing : public WorldTapObject {
public:
  /// A sphere this wide, drawn with the picture.
  void Build(const Sprite& picture, float radius);
  void SetSprite(const Sprite& picture);
  // Dereferences the handle unchecked, so call it only while _rigidbody points at a live body.
  Rigidbody& rigidbody() const { return *_rigidbody; }

  void OnFrame() override;

protected:
  Handle<SpriteRenderer> _spRenderer;
  Handle<Node> _body;
  Handle<Rigidbody> _rigidbody;

private:
  // Private, so FallingRock can't touch it. A rock's own OnFrame has to call FallingThing::OnFrame
  // for the base's work to run.
  int _slowFrames = 0;
};

class FallingCake : public FallingThing {};

/// A rock tumbles as it falls.
class FallingRock : public FallingThing {
public:
  void OnFrame() override;

private:
  float _spin = 0;
  bool _isSpinning = false;
};

/// A pancake tossed from the pan: it only looks good.
class CookingHotcake : public Component {
public:
  // Pairs of limits: 40 to 100 for power, and -5 to 5 on x and z, which centres both horizontal
  // ranges on zero.
  float minPower = 40, maxPower = 100, minX = -5, maxX = 5, minZ = -5, maxZ = 5;

  void OnCreated() override;
  void OnHotcakeThrow();

private:
  Handle<Rigidbody> _rigidbody;
};

/// The teacher's pan, which tosses a pancake every few seconds.
class CookingPan : public Component {
public:
  Handle<Node> cakeOnPan, room;
  Timer timer;

  void OnCreated() override;
  void OnUpdate();
  void OnHotcakeThrow();

private:
  Handle<Node> _pan;
};

class CookingScene : public Vorlapet::TrainingState {
public:
  Handle<Bounds2D> cakeArea;
  Handle<CookingPan> pan;
  Sound suck_small = "effect/lesson_suck_small", suck_big = "effect/lesson_suck_big";
  Timer timer;

  CookingScene() : TrainingState(TrainingType::Cooking) {}

  void OnCreated() override;
  Routine<> OnEnter() override;
  void OnUpdate() override;
  void InstantiateCake();
  void OnCakeTapped(WorldTapObject& cake, bool isSmall);
};

class BlackMagicScene : public Vorlapet::TrainingState {
public:
  Handle<ParticleSystem> effectSmall, effectBig;
  Handle<WorldTapObject> pot;
  Handle<Node> potPicture;
  Sound tapSmall = "effect/lesson_bubble_small", tapBig = "effect/lesson_bubble_big";

  BlackMagicScene() : TrainingState(TrainingType::BlackMagic) {}

  void OnCreated() override;
  Routine<> OnEnter() override;
  void OnPotTapped(WorldTapObject& tapped);
};

class BlackWhiteScene : public Vorlapet::TrainingState {
public:
  Handle<Node> teacher, teacherSerifPos, board;
  Sound goishi = "effect/lesson_stone", taiko = "effect/lesson_drum", acquireAudio = "effect/reward";
  Timer goTimer;
  // These initialisers run when the scene object is constructed, not at each OnEnter, so a later
  // visit finds the values the last one left unless they are reset.
  bool isWin = false, yourTurn = false;
  int turn = 0;

  BlackWhiteScene() : TrainingState(TrainingType::BlackWhite) {}

  void OnCreated() override;
  Routine<> OnEnter() override;
  void OnUpdate() override;
  Routine<> DoGoishi();
  Routine<> Result();
  Routine<> CreateThinkingSerif(bool isYou);
  Node& GetSerifTransform(bool isYou) const;

private:
  Handle<Node> MakeBubble(Node& anchor, const Sprite& icon);
};

/// The disco floor's light, which steps through its colours in time with the music.
class DiscoBackgroundLight : public Component {
public:
  float time = 0.5f;
  std::vector<Color> colors;
  // A member rather than a local, so that Play and Kill can reach the same tween.
  Tween sequence;

  void Play();
  void Kill();

private:
  Handle<SpriteRenderer> sr() const;

  // Mutable so that the const accessor sr() may store a handle here.
  mutable Handle<SpriteRenderer> _sr;
};

class DJScene : public Vorlapet::TrainingState {
public:
  Handle<DiscoBackgroundLight> backLight;

  DJScene() : TrainingState(TrainingType::DJ) {}

  void OnCreated() override;
  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
};

class WaterfallScene : public Vorlapet::TrainingState {
public:
  std::vector<Handle<FlipAnimSprRenderer>> animations;
  Handle<Bounds2D> rockArea;
  Sound destroy_rock = "effect/lesson_rock";
  Timer timer;

  WaterfallScene() : TrainingState(TrainingType::Waterfall) {}

  void OnCreated() override;
  Routine<> OnEnter() override;
  void OnUpdate() override;
  void InstantiateRock();
  // Takes a rock, despite its name. CookingScene's handler of the same name has a different
  // signature.
  void OnCakeTapped(WorldTapObject& rock);
};
