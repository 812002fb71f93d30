/*
 * Builds the five lesson rooms and runs what happens in them. Each scene hangs its backdrop,
 * teacher, title card and pet spot in OnCreated, lets the base class enter first in OnEnter, and
 * only then arms its timers, taps or light. The scenes with timers run the base update first and
 * do nothing more while isStopTimer is set. Taps and the board game's result pay through AddGuage,
 * with amounts taken from LessonRules. Falling things and bursts hang under the scene's node.
 */
#include "activities/lesson/LessonScenes.h"

#include "activities/lesson/LessonArt.h"
#include "activities/lesson/LessonRules.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/kit/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "pet/utils/QorvUtils.h"
#include "room/Room.h"
#include "room/RoomGeometry.h"
#include "ui/widget/Decorations.h"

using namespace kit;
using namespace RoomGeometry;

namespace {

// Orders in this file count up from here: the board takes +2, the pan +3, thrown pancakes +4,
// falling things +5, particles +29 to +31 and speech bubbles +40. A new thing needs a number that
// fits between its neighbours.
constexpr int PropOrder = ObjectOrder;
// EffectSecs must outlast the longest particle of a burst, 1.1 s in Fragments, because the
// particles go with their node.
constexpr float EffectSecs = 3, BackdropScale = 1.1f;
/// Over the room's wall and floor.
constexpr int BackdropOrder = 5;

/// The lesson's own room, hung where the home's wall and floor meet and drawn over them, behind the pet and
/// the lesson's things. At the room's distance it fills the screen, a little more for the camera's moves.
Node& AddBackdrop(Node& root, TrainingType lesson) {
  Node& back = AddFacingChild(root, "backdrop");
  back.SetLocalPosition({0, 0, WallZ - 0.1f});
  back.SetLocalScale(Vec3(BackdropScale));
  // The lesson's number is the index into the pictures, and at() throws outside 0 to 4, so
  // trainingType must name a real lesson before OnCreated runs.
  back.Add<SpriteRenderer>(LessonArt::Backdrops.at(static_cast<size_t>(ToInt(lesson))),
                           SortingLayer::Background, BackdropOrder);
  return back;
}

/// A picture over the backdrop, in the same place and at the same size.
SpriteRenderer& AddBackdropLayer(Node& back, std::string name, const Sprite& picture) {
  // As a child it takes over the backdrop's place and scale, and one order more puts it on top.
  return back.AddChild(std::move(name))
      .Add<SpriteRenderer>(picture, SortingLayer::Background, BackdropOrder + 1);
}

/// A picture standing in the lesson, facing the camera, with its pivot at its feet.
Node& AddProp(Node& parent, std::string name, const Sprite& picture, Vec3 position, float scale = 1,
              int order = PropOrder) {
  Node& prop = AddFacingChild(parent, std::move(name));
  prop.SetLocalPosition(position);
  prop.SetLocalScale(Vec3(scale));
  prop.Add<SortingGroup>(SortingLayer::Object, order);
  // The picture sits on a child of its own, so that it can be moved or bobbed without moving the
  // prop's node or what else hangs on it.
  prop.AddChild("picture").Add<SpriteRenderer>(picture);
  return prop;
}

/// The teacher bobs a little while it waits: a move, which costs no new picture a frame.
Node& AddTeacher(Node& root, TrainingType lesson, Vec3 position) {
  Node& teacher =
      AddProp(root, "teacher", LessonArt::Teachers.at(static_cast<size_t>(ToInt(lesson))), position, 0.9f);
  // This relies on the child name that AddProp gives; a rename there would leave a null pointer
  // here.
  Node& picture = *teacher.Find("picture");
  // The endless bob moves the picture alone, so it does not fight the board game's jump, which
  // moves the teacher's node. The tween comes from the scene component, which must already be on
  // the root.
  root.Get<Vorlapet::TrainingState>()
      ->tween()
      .LocalMoveY(picture, 0.12f, 0.9f)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine);
  return teacher;
}

void AddCharacterPos(Vorlapet::TrainingState& lesson, Vec3 position) {
  Node& spot = lesson.node().AddChild("characterPos");
  spot.SetLocalPosition(position);
  lesson.characterPos = spot;
}

Node& AddTitle(Vorlapet::TrainingState& lesson) {
  Node& card = lesson.node().AddChild("title");
  lesson.title = card.Add<Vorlapet::TrainingTitle>();
  return card;
}

/// A burst where something was tapped, gone after three seconds.
void Burst(Node& root, Vec3 position, ParticleSettings settings, int count) {
  Node& effect = root.AddChild("burst");
  // This is a world position, as the callers read it from the tapped thing's node.
  effect.SetPosition(position);
  auto& particles = effect.Add<ParticleSystem>(std::move(settings));
  particles.SetSorting(SortingLayer::Object, PropOrder + 30);
  particles.Emit(count);
  // The node may be gone before the delay is over, so the call holds a handle and tests it instead
  // of keeping a reference.
  root.Get<Vorlapet::TrainingState>()->tween().DelayedCall(EffectSecs, [node = Handle(effect)] {
    if (node) node->Destroy();
  });
}

// Weak gravity lets the hearts drift, -2 against the -9 that pulls down a rock's fragments, and
// they shrink to 0.3 of their size.
ParticleSettings HeartBurst() {
  return {.sprites = {"effect/heart", "effect/sparkle"},
          .colors = {Theme::Heart, Theme::Pink, Theme::White},
          .lifetime = {0.5f, 0.9f},
          .speed = {1.5f, 3.5f},
          .gravity = {0, -2},
          .size = {0.3f, 0.6f},
          .endScale = 0.3f,
          .spin = {-90, 90}};
}

ParticleSettings Fragments() {
  return {.sprites = {"lesson/fragment"},
          .colors = {Color::Hex(0xB9A7C9), Color::Hex(0x9C8AB0), Color::Hex(0xD8CCE2)},
          .lifetime = {0.6f, 1.1f},
          .speed = {2.5f, 5},
          .direction = {20, 160},
          .gravity = {0, -9},
          .size = {0.25f, 0.5f},
          .angle = {0, 360},
          .spin = {-360, 360}};
}

}  // namespace

// Falling things

void FallingThing::Build(const Sprite& picture, float radius) {
  // Build must run right after the component is added: OnFrame and SetSprite use the body, the
  // rigid body and the renderer that are made here, without testing them.
  auto& sphere = node().Add<SphereCollider>(radius);
  // The mask leaves out the pet and the UI, so a falling thing drops past the pet instead of
  // landing on it.
  sphere.meets = ~(LayerMask(Layer::Character) | Layer::UI);
  _rigidbody = node().Add<Rigidbody>();
  _rigidbody->bounciness = 0.35f;
  _body = AddFacingChild(node(), "body");
  _body->Add<SortingGroup>(SortingLayer::Object, PropOrder + 5);
  Node& picturePart = _body->AddChild("picture");
  // The node is at the sphere's centre and the picture's pivot at its feet, so the picture goes
  // down by one radius. A sphere of 0.6 then rests on the floor just where its picture does.
  picturePart.SetLocalPosition({0, -radius, 0});
  _spRenderer = picturePart.Add<SpriteRenderer>(picture);
  // The layer is set last, because it has to reach the body and the picture made above.
  node().SetLayerRecursively(Layer::WorldObject);
}

/// A thing that has stopped bouncing lies still, so that a floor of them costs nothing a frame.
void FallingThing::OnFrame() {
  // Being kinematic doubles as the mark of a thing at rest, and nothing here wakes it again.
  if (_rigidbody->isKinematic) return;
  // The top of a bounce is slow for a few frames only.
  _slowFrames = glm::length(_rigidbody->velocity) < 0.6f ? _slowFrames + 1 : 0;
  // It takes 20 slow frames in a row; a single faster frame starts the count again.
  if (_slowFrames < 20) return;
  _rigidbody->velocity = Vec3(0);
  _rigidbody->isKinematic = true;
}

void FallingThing::SetSprite(const Sprite& picture) {
  _spRenderer->sprite = picture;
}

void FallingRock::OnFrame() {
  FallingThing::OnFrame();
  // The exchange is false only on the first frame, so the spin is drawn once, between -240 and 240
  // degrees a second.
  if (!std::exchange(_isSpinning, true)) _spin = Random::Range(-1.0f, 1.0f) * 240;
  // The sphere does not turn, so the picture does, until the rock has landed.
  if (std::abs(_spin) < 1) return;
  _body->SetLocalRotation(_body->localRotation() * FromEuler({0, 0, _spin * Time::delta()}));
  // The spin fades by frames, not by time. Starting from 240, it takes 34 frames near the floor to
  // fall below 1, where the test above ends the turning.
  if (node().position().y < 1) _spin *= 0.85f;
}

// Cooking

void CookingHotcake::OnCreated() {
  // Pancakes also pass through the WorldObject layer, which holds the fallen cakes, so a throw
  // does not bounce off them.
  node().Add<SphereCollider>(0.3f).meets = ~(LayerMask(Layer::Character) | Layer::UI | Layer::WorldObject);
  _rigidbody = node().Add<Rigidbody>();
  _rigidbody->bounciness = 0.2f;
  Node& body = AddFacingChild(node(), "body");
  body.Add<SortingGroup>(SortingLayer::Object, PropOrder + 4);
  body.AddChild("picture")
      .Add<SpriteRenderer>(Sprite("lesson/hotcake"))
      .node()
      .SetLocalPosition({0, -0.3f, 0});
  // Pancakes are not for tapping and have no other end, so each removes itself after six seconds.
  tween().DelayedCall(6, [this] { node().Destroy(); });
}

void CookingHotcake::OnHotcakeThrow() {
  const Vec3 force = Vec3(0, 1, 0) * Random::Range(minPower, maxPower) +
                     Vec3(1, 0, 0) * Random::Range(minX, maxX) + Vec3(0, 0, 1) * Random::Range(minZ, maxZ);
  // The push lasts a tenth of a second, on a body of unit mass.
  _rigidbody->velocity += force * 0.1f;
}

void CookingPan::OnCreated() {
  _pan = AddProp(node(), "pan", "lesson/pan", Vec3(0), 1, PropOrder + 3);
  // The launch point hangs on the pan's holder, not on the picture that tilts, so it stays put
  // during the toss.
  cakeOnPan = node().AddChild("cakeOnPan");
  cakeOnPan->SetLocalPosition({0.2f, 0.6f, 0});
}

// CookingScene calls this from its own update, after its isStopTimer test, so tossing pauses
// together with the falling cakes.
void CookingPan::OnUpdate() {
  // Nothing else arms the timer, so the first call does, and the first pancake comes one full
  // delay later.
  if (!timer.isEnabled) timer.SetSeconds(LessonRules::NextTossSecs());
  if (!timer.isFired()) return;
  timer.SetSeconds(LessonRules::NextTossSecs());
  // The pan tips to 25 degrees in 0.15 s, throws at the top of the swing, then drops back with a
  // small overshoot. Both targets repeat Pitch, because leaving it out would turn the pan away
  // from the camera.
  tween()
      .Sequence()
      .Append(tween().Rotate(*_pan, {Pitch, 0, 25}, 0.15f))
      .AppendCallback([this] { OnHotcakeThrow(); })
      .Append(tween().Rotate(*_pan, {Pitch, 0, 0}, 0.3f).SetEase(Ease::OutBack));
}

void CookingPan::OnHotcakeThrow() {
  // The pancake belongs to the room once it is thrown, not to the pan; the pan's own node serves
  // only when no room was set.
  Node& cake = (room ? *room : node()).AddChild("hotcake");
  cake.SetPosition(cakeOnPan->position());
  // The throw pushes the rigid body that OnCreated makes, so it has to follow Add.
  cake.Add<CookingHotcake>().OnHotcakeThrow();
}

void CookingScene::OnCreated() {
  AddBackdrop(node(), trainingType);
  music = "music/lesson_cooking";
  AddTitle(*this);
  AddCharacterPos(*this, {-1.5f, 0, 0});
  AddTeacher(node(), trainingType, {3.6f, 0, 2.5f});
  Node& stove = AddProp(node(), "stove", "lesson/stove", {2.2f, 0, 1.6f}, 1, PropOrder);
  pan = stove.AddChild("panHolder").Add<CookingPan>();
  pan->node().SetLocalPosition({0, 1.9f, -0.1f});
  // Set before the first toss, so that pancakes hang under the scene.
  pan->room = node();
  cakeArea = Bounds2D::OnFloor(node(), "cakeArea", {-0.5f, 0, -2}, {7, 2.5f});
}

Routine<> CookingScene::OnEnter() {
  co_await TrainingState::OnEnter();
  timer.SetSeconds(LessonRules::NextFallSecs());
}

void CookingScene::OnUpdate() {
  TrainingState::OnUpdate();
  if (isStopTimer) return;
  // At most one cake falls per update, and each fall draws a new delay.
  if (timer.isFired()) {
    InstantiateCake();
    timer.SetSeconds(LessonRules::NextFallSecs());
  }
  pan->OnUpdate();
}

void CookingScene::InstantiateCake() {
  using LessonRules::CakeKind;
  const CakeKind kind = LessonRules::CakeOf(Random::Range(0, 5));
  // A macaroon counts as a big cake in size, sound and points. A cake is thus worth 8.4 points on
  // average: 3 of 5 give 4, and 2 of 5 give 15.
  const bool isSmall = kind == CakeKind::Small;
  Node& node = this->node().AddChild("cake");
  node.SetPosition(cakeArea->RandomVector() + Vec3(0, LessonRules::FallHeight, 0));
  FallingCake& cake = node.Add<FallingCake>();
  const Sprite picture = kind == CakeKind::Small ? Sprite("lesson/cake_small")
                         : kind == CakeKind::Big ? Sprite("lesson/cake_big")
                                                 : Random::Pick(LessonArt::Macaroons);
  cake.Build(picture, isSmall ? 0.45f : 0.6f);
  // The cake does not remember its kind, so the callback carries the size along for the points and
  // the sound.
  cake.SetOnTappedCallback([this, isSmall](WorldTapObject& tapped) { OnCakeTapped(tapped, isSmall); });
}

void CookingScene::OnCakeTapped(WorldTapObject& cake, bool isSmall) {
  // The position is copied first, since the burst appears after the cake was told to go.
  const Vec3 at = cake.node().position();
  // The cake goes at the end of the frame, after its own tap has returned.
  cake.SetIgnoreRaycast(true);
  // As the node lives on until then, taps are shut off first; otherwise a second tap in the same
  // frame would score the cake twice.
  cake.node().Destroy();
  AddGuage(LessonRules::CakePoints(isSmall));
  Mgr::Audio().PlaySound(isSmall ? suck_small : suck_big, 1);
  Burst(node(), at, HeartBurst(), isSmall ? 4 : 8);
}

// Black magic

void BlackMagicScene::OnCreated() {
  AddBackdrop(node(), trainingType);
  music = "music/lesson_black_magic";
  AddTitle(*this);
  AddCharacterPos(*this, {-2.6f, 0, 0});
  AddTeacher(node(), trainingType, {3.4f, 0, 2.5f});
  Node& potNode = node().AddChild("pot");
  potNode.SetLocalPosition({0.6f, 0, -0.5f});
  // The tap area is on the pot's node and the picture on a child, so the punch on a tap leaves the
  // collider as it is.
  potNode.Add<BoxCollider>(Vec3(3.2f, 3, 1.5f), Vec3(0, 1.5f, 0));
  pot = potNode.Add<WorldTapObject>();
  potPicture = AddProp(potNode, "potPicture", "lesson/pot", Vec3(0), 1.6f);
  // This comes before the particle nodes are added, so they keep their own layer.
  potNode.SetLayerRecursively(Layer::WorldObject);
  const ParticleSettings bubbles{.sprites = {"effect/dot", "effect/ring"},
                                 .colors = {Theme::Violet, Color::Hex(0xC9F2A0), Theme::Mint},
                                 .lifetime = {0.7f, 1.3f},
                                 .speed = {1, 2.5f},
                                 .direction = {70, 110},
                                 .size = {0.2f, 0.5f},
                                 .endScale = 1.6f};
  Node& small = potNode.AddChild("effectSmall");
  small.SetLocalPosition({0, 2.6f, 0});
  effectSmall = small.Add<ParticleSystem>(bubbles);
  effectSmall->SetSorting(SortingLayer::Object, PropOrder + 30);
  // The copy keeps what is not set again below: the lifetime of 0.7 to 1.3 s and the growth to
  // 1.6.
  ParticleSettings flash = bubbles;
  flash.sprites = {"effect/star", "effect/sparkle", "effect/puff"};
  flash.colors = {Theme::Violet, Theme::Sun, Theme::White};
  flash.speed = {2, 5};
  flash.direction = {30, 150};
  flash.size = {0.5f, 1.2f};
  Node& big = potNode.AddChild("effectBig");
  big.SetLocalPosition({0, 2.6f, 0});
  effectBig = big.Add<ParticleSystem>(flash);
  effectBig->SetSorting(SortingLayer::Object, PropOrder + 31);
  // The brew simmers by itself.
  auto& simmer = potNode.AddChild("simmer").Add<ParticleSystem>(
      ParticleSettings{.sprites = {"effect/dot"},
                       .colors = {Color::Hex(0xC9F2A0), Theme::Violet},
                       .playOnEnable = true,
                       .rate = 3,
                       .loop = true,
                       .area = {1.6f, 0.2f},
                       .lifetime = {0.8f, 1.4f},
                       .speed = {0.4f, 0.9f},
                       .direction = {80, 100},
                       .size = {0.15f, 0.3f},
                       .endScale = 1.4f});
  simmer.node().SetLocalPosition({0, 2.5f, 0});
  simmer.SetSorting(SortingLayer::Object, PropOrder + 29);
}

Routine<> BlackMagicScene::OnEnter() {
  co_await TrainingState::OnEnter();
  // Taps count only from here on, as the pot has no callback before the base class has entered.
  pot->SetOnTappedCallback([this](WorldTapObject& tapped) { OnPotTapped(tapped); });
}

void BlackMagicScene::OnPotTapped(WorldTapObject& /*tapped*/) {
  // One draw settles the punch, the particles, the sound and the points, so they agree. At odds of
  // 0.15 a tap brings 2.6 points on average: 0.15 x 6 + 0.85 x 2.
  const bool isBig = LessonRules::IsBigBubble(Random::Value());
  tween().Punch(*potPicture, isBig ? 0.25f : 0.12f, 0.35f);
  (isBig ? effectBig : effectSmall)->Emit(isBig ? 6 : 3);
  Mgr::Audio().PlaySound(isBig ? tapBig : tapSmall, 1);
  AddGuage(LessonRules::PotPoints(isBig));
}

// The board game

void BlackWhiteScene::OnCreated() {
  AddBackdrop(node(), trainingType);
  music = "music/lesson_black_white";
  AddTitle(*this);
  AddCharacterPos(*this, {-2.4f, 0, 0.4f});
  teacher = AddTeacher(node(), trainingType, {2.6f, 0, 0.4f});
  // The speech anchor is a child of the teacher's node, so bubbles hop along when the teacher
  // jumps.
  teacherSerifPos = teacher->AddChild("serif");
  teacherSerifPos->SetLocalPosition({0, 3.3f, 0});
  board = AddProp(node(), "board", "lesson/board", {0.1f, 0, -1.2f}, 1.3f, PropOrder + 2);
}

Routine<> BlackWhiteScene::OnEnter() {
  co_await TrainingState::OnEnter();
  const auto pet = Mgr::Save().chara().mainCharaData();
  // The outcome is fixed here, before the first stone; the moves only act it out. Without a main
  // pet the teacher wins.
  isWin = pet && LessonRules::WinsBoardGame(pet->param);
  goTimer.SetSeconds(LessonRules::FirstMoveSecs);
  turn = 0;
  // The winner starts, and with three alternating moves it also places the last stone.
  yourTurn = isWin;
  StartRoutine(CreateThinkingSerif(isWin));
}

void BlackWhiteScene::OnUpdate() {
  TrainingState::OnUpdate();
  // The moves come 6, 11 and 16 s after entry and the result at 21. The reward follows 2.8 s
  // later, at 23.8, which is 20.1 on a clock that starts 3.7 s late.
  if (isStopTimer || !goTimer.isFired()) return;
  if (turn >= LessonRules::BoardGameMoves) {
    // The timer is cleared so that later updates do not start the result again.
    goTimer.Reset();
    StartRoutine(Result());
  } else {
    // A move takes at most 1.9 s before it raises the turn, well within these 5 s, so two moves
    // never overlap. Shorter gaps must keep to that.
    goTimer.SetSeconds(LessonRules::SecsBetweenMoves);
    StartRoutine(DoGoishi());
  }
}

Routine<> BlackWhiteScene::DoGoishi() {
  if (yourTurn) {
    character().StartActionAnimation();
    co_await WaitSeconds(0.4f);
  } else {
    // The jump ends where it began, so the teacher hops on the spot.
    tween().Jump(*teacher, teacher->position(), 0.5f, 1, 0.45f);
    co_await WaitSeconds(0.5f);
  }
  Mgr::Audio().PlaySound(goishi, 1);
  // Points where the board's lines cross, from the players' side.
  static constexpr std::array<Vec2, 6> Points{
      {{-0.36f, 0.71f}, {0.36f, 0.96f}, {0, 1.21f}, {-0.72f, 0.96f}, {0.72f, 0.71f}, {0.36f, 1.21f}}};
  Node& stone = board->AddChild(fmt::format("stone{}", turn));
  // The remainder keeps the index inside the six points, even if BoardGameMoves grows; later
  // stones would then share points.
  const Vec2 point = Points.at(static_cast<size_t>(turn % 6));
  // A hair in front of the board.
  stone.SetLocalPosition({point.x, point.y, -0.01f});
  stone.Add<SpriteRenderer>(Sprite(yourTurn ? "lesson/stone_black" : "lesson/stone_white"),
                            SortingLayer::Object, 1);
  // The stone starts too large and shrinks to its size, as if set down from above.
  stone.SetLocalScale(Vec3(1.6f));
  tween().Scale(stone, 1, 0.2f).SetEase(Ease::OutBack);
  co_await WaitSeconds(1.4f);
  // Side and turn change only after the stone has been placed and named, because both its colour
  // and its point depend on them.
  yourTurn = !yourTurn;
  turn += 1;
  StartRoutine(CreateThinkingSerif(yourTurn));
}

Handle<Node> BlackWhiteScene::MakeBubble(Node& anchor, const Sprite& icon) {
  Node& bubble = anchor.AddChild("serif");
  // The rotation is set in world space, so the bubble faces the camera whichever way its anchor is
  // turned.
  bubble.SetRotation(FromEuler({Pitch, 0, 0}));
  bubble.Add<SortingGroup>(SortingLayer::Object, PropOrder + 40);
  bubble.AddChild("bubble").Add<SpriteRenderer>(Sprite("lesson/bubble"), SortingLayer::Object, 1);
  Node& picture = bubble.AddChild("icon");
  picture.SetLocalPosition({0, 0.95f, 0});
  picture.Add<SpriteRenderer>(icon, SortingLayer::Object, 2);
  // It starts at nothing and pops open. The caller owns the bubble's end and has to destroy it.
  bubble.SetLocalScale(Vec3(0));
  tween().Scale(bubble, 1, 0.3f).SetEase(Ease::OutBack);
  return bubble;
}

Routine<> BlackWhiteScene::CreateThinkingSerif(bool isYou) {
  const Handle<Node> bubble = MakeBubble(GetSerifTransform(isYou), "lesson/think");
  co_await WaitSeconds(3.3f);
  // The anchor may have taken the bubble with it during the wait, hence the test.
  if (bubble) bubble->Destroy();
}

Routine<> BlackWhiteScene::Result() {
  Mgr::Audio().StopGameMusic();
  Mgr::Audio().PlaySound(taiko, 1);
  co_await WaitSeconds(LessonRules::DrumSecs);
  // The flag goes up over the loser, so the side is the reverse of isWin. After three moves it is
  // also the loser's turn to think.
  const Handle<Node> bubble = MakeBubble(GetSerifTransform(!isWin), "lesson/flag");
  co_await WaitSeconds(LessonRules::ResultSecs);
  Mgr::Audio().PlaySound(acquireAudio, 1);
  // BoardGameRewardSecs adds up the same constants as the waits above, so a pause added here must
  // go into that sum too.
  AddGuage(LessonRules::BoardGamePoints(isWin));
  co_await WaitSeconds(LessonRules::AfterRewardSecs);
  if (bubble) bubble->Destroy();
}

Node& BlackWhiteScene::GetSerifTransform(bool isYou) const {
  return isYou ? character().serifPosition() : *teacherSerifPos;
}

// The disco

Handle<SpriteRenderer> DiscoBackgroundLight::sr() const {
  // Looked up on first use and kept, and looked up again if the handle has become empty.
  if (!_sr) _sr = node().Get<SpriteRenderer>();
  return _sr;
}

void DiscoBackgroundLight::Play() {
  // The old loop ends first, or two of them would tint the same renderer.
  Kill();
  // Without colours there is no front() to return to, so the light just stays off its loop.
  if (colors.empty()) return;
  sequence = tween().Sequence();
  for (const Color color : colors) sequence.Append(tween().Tint(*sr(), color, time));
  // The extra step leads back to the first colour before the loop starts over. Five colours make
  // six steps of 60/112 s, about 3.2 s a round.
  sequence.Append(tween().Tint(*sr(), colors.front(), time));
  sequence.SetLoops(-1).SetEase(Ease::Linear);
}

void DiscoBackgroundLight::Kill() {
  if (sequence.isActive()) sequence.Kill();
}

void DJScene::OnCreated() {
  Node& back = AddBackdrop(node(), trainingType);
  // The floor's tiles take the light's colour.
  backLight = AddBackdropLayer(back, "discoLight", "lesson/disco_floor").node().Add<DiscoBackgroundLight>();
  backLight->time = 60.0f / 112;  // One beat of the tune.
  // Beat and colours must be in place before OnEnter calls Play, which builds them into the
  // sequence; later changes need a new Play.
  backLight->colors = {Theme::Pink, Theme::Sun, Theme::Mint, Theme::Sky, Theme::Violet};
  music = "music/lesson_dj";
  AddTitle(*this);
  AddCharacterPos(*this, {0, 0, -0.5f});
  AddTeacher(node(), trainingType, {3.2f, 0, 2.6f});
  AddProp(node(), "decks", "lesson/decks", {3.2f, 0, 1.6f}, 1, PropOrder + 2);
  auto& notes = node().AddChild("notes").Add<ParticleSystem>(
      ParticleSettings{.sprites = {"effect/note", "effect/star"},
                       .colors = {Theme::Pink, Theme::Sun, Theme::Sky, Theme::Mint},
                       .playOnEnable = true,
                       .rate = 2.5f,
                       .loop = true,
                       .area = {8, 1},
                       .lifetime = {1.5f, 2.5f},
                       .speed = {0.6f, 1.2f},
                       .direction = {80, 100},
                       .size = {0.4f, 0.7f},
                       .angle = {-20, 20}});
  notes.node().SetLocalPosition({0, 2, 0});
  notes.SetSorting(SortingLayer::Object, PropOrder + 30);
}

Routine<> DJScene::OnEnter() {
  co_await TrainingState::OnEnter();
  backLight->Play();
  character().StartActionAnimation();
}

Routine<> DJScene::OnExit(StateType next) {
  co_await TrainingState::OnExit(next);
  // The light runs on while the base class leaves, and its endless loop is ended only afterwards.
  backLight->Kill();
}

// The waterfall

void WaterfallScene::OnCreated() {
  Node& back = AddBackdrop(node(), trainingType);
  const std::vector<Sprite> frames{"lesson/water_0", "lesson/water_1", "lesson/water_2"};
  auto& water =
      AddBackdropLayer(back, "water", frames.front()).node().Add<FlipAnimSprRenderer>(frames, 0.12f);
  // The water runs on its own, so that it falls under the title card too, before the lesson's clock.
  water.Play(FlipAnimation::Endless);
  animations.push_back(water);
  destroy_rock = "effect/lesson_rock";
  music = "music/lesson_waterfall";
  AddTitle(*this);
  AddCharacterPos(*this, {0, 0, 0.5f});
  AddTeacher(node(), trainingType, {-3.8f, 0, 2.6f});
  rockArea = Bounds2D::OnFloor(node(), "rockArea", {0, 0, -2}, {7, 2.5f});
}

Routine<> WaterfallScene::OnEnter() {
  co_await TrainingState::OnEnter();
  timer.SetSeconds(LessonRules::NextFallSecs());
}

void WaterfallScene::OnUpdate() {
  TrainingState::OnUpdate();
  if (isStopTimer || !timer.isFired()) return;
  InstantiateRock();
  // The delay is drawn anew after each rock, so the rhythm stays uneven.
  timer.SetSeconds(LessonRules::NextFallSecs());
}

void WaterfallScene::InstantiateRock() {
  Node& node = this->node().AddChild("rock");
  node.SetPosition(rockArea->RandomVector() + Vec3(0, LessonRules::FallHeight, 0));
  FallingRock& rock = node.Add<FallingRock>();
  // All rocks share one size and one value, so their callback needs nothing but the rock, unlike
  // that of the cakes.
  rock.Build("lesson/rock", 0.55f);
  rock.SetOnTappedCallback([this](WorldTapObject& tapped) { OnCakeTapped(tapped); });
}

void WaterfallScene::OnCakeTapped(WorldTapObject& rock) {
  const Vec3 at = rock.node().position();
  // The rock stops taking taps before it is destroyed, for the same reason as a cake: each may
  // score its 9 points once.
  rock.SetIgnoreRaycast(true);
  rock.node().Destroy();
  Mgr::Audio().PlaySound(destroy_rock, 1);
  AddGuage(LessonRules::RockPoints);
  Burst(node(), at, Fragments(), 8);
}
