/*
 * Builds a piece of furniture from its template and passes taps and visiting characters on to its
 * components. OnCreated makes the box first, then the pictures, a chair's backrest, the components
 * and the behaviours, because later steps use what earlier ones made. Setup starts the components
 * after that. The node holds the true position while the pictures hang under root, so tilting or
 * gliding root changes only the look.
 */
#include "room/furniture/Furniture.h"

#include "core/defines/DefineManager.h"
#include "core/flipbook/FlipAnimation.h"
#include "engine/kit/Theme.h"
#include "engine/tween/Tweener.h"
#include "pet/character/Character.h"
#include "room/RoomGeometry.h"
#include "room/furniture/FurnitureBehaviours.h"
#include "room/furniture/FurnitureComponents.h"

using namespace RoomGeometry;

namespace {

/// Centres the picture on its node's place and scales its longer side to `length`.
void Fit(SpriteRenderer& picture, float length) {
  const Rect bounds = picture.localBounds();
  // A picture without width has nothing to fit, and leaving here keeps the scale from dividing by
  // zero.
  if (bounds.width() <= 0) return;
  const float scale = length / std::max(bounds.width(), bounds.height());
  picture.node().SetLocalScale(scale);
  // The centre of the bounds may lie off the node's origin, so its scaled offset is taken away: a
  // centre at x 0.5 with a scale of 2 shifts the picture by -1.
  picture.node().SetLocalPosition(picture.node().localPosition() - Vec3(bounds.center() * scale, 0));
}

}  // namespace

const FurnitureInfo* Furniture::info() const {
  // The table is asked again only if furnitureId has changed since the last lookup. For an unknown
  // id the pointer stays null, so each call asks anew.
  if (!_info || _info->id != furnitureId) _info = Defines().furniture.GetInfo(furnitureId);
  return _info;
}

std::string Furniture::ToString() const {
  return info() ? fmt::format("{} ({} - {})", furnitureId, info()->displayName(), info()->type)
                : WorldObject::ToString();
}

void Furniture::OnCreated() {
  BuildBox();
  for (const FurniturePart& part : _model.parts) BuildPart(part);
  if (info() && info()->type == FurnitureType::Chair) BuildBackrest();
  for (const FurnitureComponentData& settings : _model.components)
    components.emplace_back(AddFurnitureComponent(node(), settings));
  for (const FurnitureBehaviourData& settings : _model.behaviours) AddFurnitureBehaviour(*this, settings);
}

void Furniture::BuildBox() {
  const auto& [center, size] = _model.box;
  BuildBody(size, center, isWall() ? WallPieceOrder : isCarpet() ? CarpetOrder : ObjectOrder);
  // At rest, the shadow is part of the picture.
  SetShadowOn(false);
  moveBounds = isWall() ? Bounds2D::OnWall(node(), "moveBounds", center, {size.x, size.y})
                        : Bounds2D::OnFloor(node(), "moveBounds", center, {size.x, size.z});
  if (isWall()) {
    FreezeAll();
    boxCollider->meets = {};
  }
  // Nothing but the room's own sides stops a carpet, and it stops nothing.
  if (isCarpet()) boxCollider->meets = Layer::Default;
}

void Furniture::BuildPart(const FurniturePart& part) {
  Node& layer = root->AddChild(part.name);
  layer.SetLocalPosition(Vec3(part.offset, 0));
  layer.SetActive(!part.hidden);
  auto& picture = layer.Add<SpriteRenderer>(part.sprite, SortingLayer::Default, part.order);
  // The first part listed in the template becomes the main sprite, which BuildBackrest measures,
  // so the order of parts matters.
  if (!mainSprite) mainSprite = picture;
  if (part.fit) Fit(picture, *part.fit);
  if (!part.frames.empty()) layer.Add<FlipAnimSprRenderer>(part.frames, part.frameSeconds, true);
}

/// A chair's box ends at its seat; this lets the rest of its picture be picked too.
void Furniture::BuildBackrest() {
  // A picture top at 1.73 gives a height of about 2. The box takes 0.9 of that with its centre at
  // 0.45, so its lower edge lies level with the node.
  const float height = mainSprite->localBounds().max.y * 2 / Sqrt3;
  _backrest = node()
                  .AddChild("backrest")
                  .Add<BoxCollider>(Vec3(boxCollider->size.x * 0.9f, height * 0.9f, 0.05f),
                                    Vec3(0, height * 0.45f, 0));
  _backrest->meets = {};
}

void Furniture::SetBackrestPickable(bool isOn) {
  if (_backrest) _backrest->SetEnabled(isOn);
}

void Furniture::Setup() {
  WorldObject::Setup();
  // The parts exist by now, so OnStart may look them up by name.
  for (const auto& component : components) component->OnStart();
}

bool Furniture::OnTapped(Main& main) {
  for (const auto& component : components) component->OnTapped();
  Squash(isWall() ? 0.05f : 0.1f);
  onTapAnimation.Emit();
  return WorldObject::OnTapped(main);
}

void Furniture::OnCharaEntered(Character& character) {
  bool isTakenCareOf = false;
  // The |= does not stop at the first true, so each component hears of the visit even after
  // another has taken it.
  for (const auto& component : components) isTakenCareOf |= component->OnCharacterEnter(character);
  if (!isTakenCareOf) character.EscapeSelf(node());
}

void Furniture::SetFocus(bool isOn) {
  _tremble.Kill();
  const auto tilt = [this](float degrees) { root->SetLocalRotation(FromEuler({Pitch, 0, degrees})); };
  // A killed tween leaves root at whatever tilt it had reached, so it is set straight here, which
  // is also all that switching off needs for the tilt.
  tilt(0);
  if (isOn)
    _tremble = tween()
                   .Value(-2.0f, 2.0f, 0.08f, tilt)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(Tween::Forever, LoopType::Yoyo);
  for (const auto& picture : root->GetAllInChildren<SpriteRenderer>())
    picture->SetColor((isOn ? Theme::Pink : Theme::White).WithAlpha(picture->alpha()));
}

void Furniture::GlideTo(Vec3 position) {
  // The picture's place is noted before the node jumps and restored after it. For an unturned
  // piece that goes from x 1 to x 3, root starts at local x -2 and the tween brings it to 0.
  const Vec3 shown = root->position();
  node().SetPosition(position);
  root->SetPosition(shown);
  Tweens::Kill(*root);
  tween().LocalMove(*root, Vec3(0), 0.14f).SetEase(Ease::OutCubic);
}
