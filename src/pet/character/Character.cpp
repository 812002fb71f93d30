/*
 * Builds a character's figure from its template and drives how it walks, runs, sits and talks.
 * Create makes one for the room, CreateOnCanvas a still portrait that has no colliders or sorting
 * group. A room character needs Setup, which gives it an area and a record, before OnUpdate may
 * move it. OnUpdate decides and steps, and OnFrame turns the result into animator flags and a
 * lean. The state changes work on the same `current`, animator speed and `walkTimer`.
 */
#include "pet/character/Character.h"

#include <limits>

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "engine/animation/Animator.h"
#include "engine/draw/SortingGroup.h"
#include "engine/physics/Collider.h"
#include "flow/Mgr.h"
#include "pet/character/CharacterArea.h"
#include "room/RoomGeometry.h"

namespace {

// Drawing orders within the figure.
constexpr int ShadowOrder = -1, BodyOrder = 0, GlowOrder = 2;

/// Smaller than their pictures, so that ten of them share the floor in comfort.
constexpr float RoomScale = 0.8f;

constexpr float RunPace = 3, RunAnimationSpeed = 2.5f;
constexpr float ArrivalDistance = 0.1f;
constexpr float MaxRestSeconds = 3;
/// A run or an escape gives way to an ordinary walk after this long.
constexpr float MinDashSeconds = 1.5f, MaxDashSeconds = 2.5f;
constexpr float EscapeFactor = 5;
constexpr float WalkLeanDegrees = 4, RunLeanDegrees = 11;

SpriteRenderer& AddPicture(Node& parent, std::string name, Sprite picture, int order) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(picture, SortingLayer::Object, order);
}

}  // namespace

Handle<Character> Character::Create(const CharaTemplate& source, Node& parent) {
  Node& root = parent.AddChild("character");
  root.SetLayer(Layer::Character);
  return root.Add<Character>(source, false);
}

Handle<Character> Character::CreateOnCanvas(const CharaTemplate& source, Node& parent, float scale,
                                            bool isCentered) {
  Node& root = parent.AddChild("portrait");
  root.SetLayer(Layer::UI);
  // ToLocal divides by the same unit, so one picture pixel ends up `scale` canvas units wide.
  root.SetLocalScale(scale * Sprite::UnitsPerWorldUnit);
  const Sprite& picture = source.info.basicSprite;
  // Shifts the root by the pivot's distance from the middle of the picture. With a pivot of (0.5,
  // 0), a height of 300 and a scale of 0.5 that is 75 down, which puts the middle on the parent's
  // point.
  if (isCentered) root.SetAnchoredPosition((picture.pivot() - 0.5f) * picture.size() * scale);
  return root.Add<Character>(source, true);
}

Handle<Character> Character::CreateOnCanvas(std::shared_ptr<OneCharaData> record,
                                            std::shared_ptr<TryingAccessoryInfo> outfit, Node& parent,
                                            float scale, bool isCentered) {
  // Looked up before any node is made, so an unknown key throws without leaving half a portrait
  // behind.
  const CharaTemplate* source = Defines().charaTable.Get(record->currentCharacterKey());
  if (!source)
    throw std::out_of_range(fmt::format("there is no character \"{}\"", record->currentCharacterKey()));
  const Handle<Character> copy = CreateOnCanvas(*source, parent, scale, isCentered);
  copy->SetupForUI(std::move(record));
  // Without an outfit it is dressed at random; an outfit that does not suit this form's slots
  // leaves it bare.
  if (!outfit) {
    copy->AttachAccessoryRandomly(false, false);
  } else if (outfit->IsValid(copy->slotTypes())) {
    copy->TakeOverAccessory(std::move(outfit));
  }
  return copy;
}

void Character::OnCreated() {
  // The figure comes first because AddAnchor reads its rotation and scale.
  BuildFigure();
  _serifPosition = AddAnchor("serifPosition", _source.serif);
  _mousePosition = AddAnchor("mousePosition", _source.mouth);
  if (!isUI) BuildColliders();

  animator = node().Add<Animator>("character");
  // Its own for life, so that no two blink together and no blink is cut short.
  animator->SetFloat("phase", static_cast<float>(instanceId() % 97) / 97);
  // The clip itself calls for the sound, so the two stay together at any animation speed.
  Listen(animator->onEvent, [this](const std::string& name) {
    if (name == "eat") PlayEatSound();
  });
}

/// The clips find these nodes by name.
void Character::BuildFigure() {
  Node& figure = node().AddChild("figure");
  _figure = figure;
  if (!isUI) {
    figure.SetLocalRotation(FromEuler({RoomGeometry::Pitch, 0, 0}));
    figure.SetLocalScale(RoomScale);
    _sorting = figure.Add<SortingGroup>(SortingLayer::Object, RoomGeometry::ObjectOrder);
  }

  shadowSpriteRenderer = AddPicture(figure, "shadow", "effect/shadow", ShadowOrder);
  // The shadow is 90% of the picture's width, at most 210: a picture 200 wide gets 180, one 300
  // wide gets 210.
  const float shadowWidth = std::min(info->basicSprite.size().x * 0.9f, 210.0f);
  shadowSpriteRenderer->node().SetLocalScale(shadowWidth / shadowSpriteRenderer->sprite.size().x);

  // The shadow hangs outside this node, so it stays level while body, outfit and glow tilt.
  _lean = figure.AddChild("lean");
  Node& body = _lean->AddChild("body");
  mainSpriteRenderer = AddPicture(body, "skin", info->basicSprite, BodyOrder);
  BuildSlots(body.AddChild("outfit"));
  subSpriteRenderer = AddPicture(body, "glow", info->basicSprite, GlowOrder);
  subSpriteRenderer->silhouette = Color{};
  subSpriteRenderer->node().SetActive(false);
}

void Character::BuildSlots(Node& outfit) {
  for (const AccessorySlot& slot : _source.slots) {
    Node& place = outfit.AddChild("slot" + EnumName(slot.type));
    place.SetAnchoredPosition(ToLocal(slot.at));
    place.SetLocalScale(slot.scale);
    place.SetAngle(slot.angle);
    accLocators.emplace_back(place.Add<AccLocator>(slot.type));
  }
  // One entry per slot, in the order of `accLocators`. An entry is empty while nothing is worn
  // there, so loops over the list must skip empty handles.
  attachedAccessories.resize(accLocators.size());
  tryingAccInfo = std::make_shared<TryingAccessoryInfo>(static_cast<int>(accLocators.size()));
}

/// Its feet bump into things; a finger finds it anywhere on its picture.
void Character::BuildColliders() {
  const Vec2 size = info->basicSprite.worldSize() * RoomScale;
  // The width is capped: a picture 2 wide gives 1.6, one 3 wide gives 2.2 instead of 2.4. The
  // centre lies at half the box's height, so the box stands on the floor.
  auto& feet = node().Add<BoxCollider>(Vec3(std::min(size.x * 0.8f, 2.2f), 0.5f, 1.2f), Vec3(0, 0.25f, 0));
  feet.isTrigger = true;
  Listen(feet.onTriggerEnter, [this](Collider& other) { OnTriggerEnter(other); });

  // The box is upright but the picture is tilted by Pitch. Dividing by the cosine makes the box,
  // projected on the picture's plane, as tall as the picture: at 60 degrees a height of 2 would
  // need 4.
  const float uprightHeight = size.y / std::cos(glm::radians(RoomGeometry::Pitch));
  _touchArea = node().AddChild("touchArea");
  _touchArea->SetLocalPosition({0, uprightHeight / 2, 0});
  auto& outline = _touchArea->Add<BoxCollider>(Vec3(size.x * 0.9f, uprightHeight, 0.1f));
  outline.isTrigger = true;
  outline.meets = {};
}

Node& Character::AddAnchor(std::string name, Vec2 picturePoint) {
  Node& anchor = node().AddChild(std::move(name));
  anchor.SetLocalPosition(FromFigure(ToLocal(picturePoint)));
  return anchor;
}

/// Bubbles make room for a tall hat.
void Character::PlaceSerifPosition() {
  // Starting from the template's point means that accessories can only raise the bubble, and that
  // a bare character gets the plain position.
  Vec2 point = ToLocal(_source.serif);
  for (const Handle<Accessory>& worn : attachedAccessories) {
    if (!worn) continue;
    const Node& slot = *worn->node().parent();
    // The top of the accessory in figure units: a slot at 1.6 with scale 1.5 and a hat reaching
    // 0.8 gives 2.8.
    point.y = std::max(point.y,
                       slot.localPosition().y + worn->mainSprite->localBounds().max.y * slot.localScale().y);
  }
  _serifPosition->SetLocalPosition(FromFigure(point));
}

// Takes pixels from the top left, y down, and gives world units from the pivot, y up. In a picture
// of 200 by 300 with pivot (0.5, 0), the point (100, 50) lies 250 pixels straight above the pivot.
Vec2 Character::ToLocal(Vec2 picturePoint) const {
  const Vec2 size = info->basicSprite.size();
  const Vec2 fromBottomLeft{picturePoint.x, size.y - picturePoint.y};
  return (fromBottomLeft - info->basicSprite.pivot() * size) / Sprite::UnitsPerWorldUnit;
}

// Anchors hang on the root, not the figure, so the figure's scale and rotation are applied by
// hand, scale first as a node does it.
Vec3 Character::FromFigure(Vec2 point) const {
  return _figure->localRotation() * (Vec3(point, 0) * _figure->localScale());
}

void Character::Setup(Handle<SerifCanvas> serif, Handle<CharacterArea> home,
                      std::shared_ptr<OneCharaData> record) {
  serifManager = serif;
  area = home;
  data = std::move(record);
  node().name = fmt::format("chara{}", data->idx);
  // The area must already be set here. The character starts at one random point and at once walks
  // to another.
  node().SetPosition(area->RandomPoint());
  animator->SetFloat("offset", Random::Value());
  SetWalking(area->RandomPoint());
}

void Character::SetupForUI(std::shared_ptr<OneCharaData> record) {
  data = std::move(record);
}

std::string Character::CharaName() const {
  // A portrait made from a template alone has no record, so it falls back to the default name.
  return data && data->hasCharaNickName ? data->charaNickName : info->defaultName();
}

void Character::SetTransparent() {
  animator->SetBool("transparent", true);
}

void Character::ResetTransparent() {
  animator->SetBool("transparent", false);
}

void Character::StartFadeAnimation() {
  animator->SetTrigger("fadeout");
}

void Character::SetUISortingLayer(int order) {
  // Portraits have no sorting group, and for them the three sorting calls do nothing.
  if (_sorting) _sorting->SetSorting(SortingLayer::UI, order);
}

void Character::ResetSortingLayer() {
  if (_sorting) _sorting->SetSorting(SortingLayer::Object, RoomGeometry::ObjectOrder);
}

void Character::SetInFront(bool isOn) {
  if (_sorting) _sorting->SetSorting(SortingLayer::Object, RoomGeometry::ObjectOrder + (isOn ? 1 : 0));
}

// Intersects the ray with the box axis by axis; `near` and `far` hold the stretch that lies within
// all axes so far. Stretches 2 to 5 and 4 to 6 leave 4 to 5, a hit; 2 to 3 and 4 to 6 leave
// nothing, a miss. `near` starts at 0, so a box behind the origin is not hit.
bool Character::IsHitBy(Vec3 origin, Vec3 direction) const {
  const Handle<BoxCollider> outline = _touchArea ? _touchArea->Get<BoxCollider>() : nullptr;
  if (!outline) return false;
  const Bounds box = outline->bounds();
  float near = 0, far = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // Nearly parallel to this pair of faces: dividing would blow up, and only the origin's place
    // between them matters.
    if (std::abs(direction[axis]) < 1e-6f) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return false;
      continue;
    }
    float enter = (box.min[axis] - origin[axis]) / direction[axis];
    float leave = (box.max[axis] - origin[axis]) / direction[axis];
    // A ray running towards the negative side meets the max face first.
    if (enter > leave) std::swap(enter, leave);
    near = std::max(near, enter);
    far = std::min(far, leave);
    if (near > far) return false;
  }
  return true;
}

void Character::SetSilhouetteMaterial(Color color) {
  mainSpriteRenderer->silhouette = subSpriteRenderer->silhouette = color;
}

void Character::RestartAnimation(std::string_view trigger) {
  // Undoes the faster speed of a run, and below the random offset from Setup.
  animator->speed = 1;
  animator->SetTrigger(trigger);
  animator->SetFloat("offset", 0);
}

void Character::StartActionAnimation() {
  RestartAnimation("action");
}

void Character::StartEatAnimation() {
  RestartAnimation("eat");
}

void Character::StartEvolveAnimation() {
  RestartAnimation("evolve");
}

void Character::Jump() {
  animator->SetTrigger("jump");
  PlayJumpSound();
}

void Character::PlayJumpSound() {
  Mgr::Audio().PlaySound(AudioManager::jump);
}

void Character::PlayEatSound() {
  Mgr::Audio().PlaySound(AudioManager::eat);
}

void Character::OnFrame() {
  // Allowing one frame of age makes the order of OnFrame and OnUpdate irrelevant: after a step in
  // frame 100 it counts as moving in 100 and 101, and as still in 102.
  const bool isMoving = Time::frame() - _strideFrame <= 1;
  animator->SetBool("hopping", isMoving && _source.gait == Gait::Hop);
  animator->SetBool("waddling", isMoving && _source.gait == Gait::Waddle);
  animator->SetBool("hovering", !isSitting() && _source.gait == Gait::Hover);
  animator->SetBool("sitting", isSitting());

  const float lean = current == CharaState::Run ? RunLeanDegrees : WalkLeanDegrees;
  // Closes 12% of the gap per frame, so turns look soft: walking straight to the right aims at -4
  // degrees and reaches -0.48 in the first frame.
  _leanAngle = Lerp(_leanAngle, isMoving ? -_stride.x * lean : 0, 0.12f);
  _lean->SetAngle(_leanAngle);
  if (_touchArea && data) _touchArea->name = data->isTarget() ? "pet" : "touchArea";
}

// After arriving, a character stays, draws a rest of up to three seconds and walks on when the
// timer fires. A plain walk runs with the timer off and ends on arrival, while in a run or an
// escape the same timer cuts the dash short.
void Character::OnUpdate() {
  const bool isOccupied = current == CharaState::Talk || current == CharaState::Meet || isSitting();
  if (isOccupied || isInTraining || animator->stateName() == "action") return;

  if (current != CharaState::Stay) {
    Step();
  } else if (!walkTimer.isEnabled) {
    walkTimer.SetRandomSeconds(0, MaxRestSeconds);
  }
  if (walkTimer.isFired()) SetWalkingRandomly();
}

void Character::Step() {
  _stride = Normalized(nextPoint - node().position());
  _strideFrame = Time::frame();
  Vec3 position = node().position() + _stride * moveSpeed * Time::delta();
  // An escape may aim beyond the back wall; the character is then held at the wall until the timer
  // gives it a new point.
  position.z = std::min(position.z, area->backWallZ);
  node().SetPosition(position);
  if (glm::distance(position, nextPoint) < ArrivalDistance) ResetRunning();
}

// Draws a new speed on each call. Animation speed and timer are left to the callers.
void Character::Head(CharaState state, Vec3 point, float pace) {
  current = state;
  moveSpeed = Random::Range(minSpeed, maxSpeed) * pace;
  origPoint = node().position();
  nextPoint = point;
}

void Character::SetWalking(Vec3 point) {
  Head(CharaState::Walk, point, 1);
  animator->speed = 1;
  walkTimer.Reset();
}

void Character::SetWalkingRandomly() {
  if (!isSitting()) SetWalking(area->RandomPoint());
}

void Character::SetRunning(Vec3 point) {
  if (isSitting()) return;
  Head(CharaState::Run, point, RunPace);
  animator->speed = RunAnimationSpeed;
  walkTimer.SetRandomSeconds(MinDashSeconds, MaxDashSeconds);
}

// Serves as the end of walks and talks too: with the state back to Stay and the timer off, the
// next OnUpdate draws a rest.
void Character::ResetRunning() {
  if (isSitting()) return;
  current = CharaState::Stay;
  animator->speed = 1;
  walkTimer.Reset();
}

void Character::SetTalking() {
  StartActionAnimation();
  // A sitting character plays the action but keeps its seat. OnUpdate passes over Talk, so it
  // lasts until another call changes the state.
  if (!isSitting()) current = CharaState::Talk;
  walkTimer.Reset();
}

void Character::SetSit() {
  // Sitting holds against random walks, runs and ResetRunning, which return early; SetWalking
  // makes no such check and ends it.
  current = CharaState::Sit;
  animator->speed = 1;
  animator->SetFloat("offset", 0);
}

void Character::SetInTraining(bool isOn) {
  // `current` is kept, so an interrupted walk goes on to the same point afterwards.
  isInTraining = isOn;
  walkTimer.Reset();
  animator->speed = 1;
}

void Character::EscapeSelf(const Node& from) {
  // The height is dropped to keep the goal on the floor's plane. Standing at (3, 0, 1) and fleeing
  // from (1, 0, 0) gives (2, 0, 1) and a goal of (13, 0, 6).
  const Vec3 away = (node().position() - from.position()) * Vec3(1, 0, 1);
  SetWalking(node().position() + EscapeFactor * away);
  // Must follow SetWalking, which resets the timer.
  walkTimer.SetRandomSeconds(MinDashSeconds, MaxDashSeconds);
}
