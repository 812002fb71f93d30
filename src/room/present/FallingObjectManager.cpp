/*
 * Runs one kind of present from the wait for a drop to its removal or opening. OnUpdate clears
 * expired boxes and, when the derived class allows it, times and spawns the next. A tap is
 * remembered in `_currentTapWorldObject` while the popup is up, so that Receive can remove the
 * right box before Open hands out the contents. Setup has to come before the first OnUpdate, since
 * it supplies `main`.
 */
#include "room/present/FallingObjectManager.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/reward/popups/PresentBoxWithGemPopup.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "room/layout/FurnitureEffectPool.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"

namespace {

const Sound FallSound = "effect/box_fall";
const Sound OpenSound = "effect/box_open";
/// Half a box's picture, with a little room to spare.
constexpr float BoxHalfWidth = 1.5f;

}  // namespace

void FallingObjectManager::OnCreated() {
  createBounds2D = Bounds2D::OnFloor(node(), "dropArea", {0, 0, -1}, {0, 7});
}

void FallingObjectManager::Setup(Main& owner, float halfWidth) {
  main = owner;
  objects.clear();
  // Keeps the area one unit inside each side: a half width of 10 gives 18.
  createBounds2D->width = (halfWidth - 1) * 2;
  _firstInstance = true;
}

void FallingObjectManager::OnUpdate() {
  // Nothing is dropped or removed while a popup is open, so a box does not expire under its own
  // offer.
  if (!node().isActiveInHierarchy() || main->popupManager->countOfStack() > 0) return;
  // Goes backwards because Remove erases from the list, which shifts only later entries. The test
  // comes before the decrement, so the unsigned index is never used after wrapping.
  for (size_t i = objects.size(); i-- > 0;) {
    if (objects[i]->destroyTimer.isFired()) Remove(objects[i]);
  }
  // This comes before the timer is armed, so with `maxSize` 1 the wait for the next box starts
  // only after the last one is gone.
  if (!canFall() || std::ssize(objects) >= maxSize) return;
  // Armed once per wait; `exchange` makes the first wait the short one. With an error of 0.3, 30
  // seconds becomes 21 to 39 and 120 becomes 84 to 156.
  if (!_timer.isEnabled)
    _timer.SetSecondsWithError(std::exchange(_firstInstance, false) ? firstBirthSecs : secondBirthSecs,
                               birthSecsError);
  if (!_timer.isFired()) return;
  Spawn();
  _timer.Reset();
}

void FallingObjectManager::Spawn() {
  auto& box = node().AddChild(_boxName).Add<FallingObject>(boxSprite);
  box.SetDestroyTimer(boxDestroySecs);
  const Vec3 spot = LandingSpot();
  // Starts the box above its landing spot, one unit short of the ceiling's height at that depth.
  box.node().SetPosition(spot + Vec3(0, main->room->background->GetCeilHeightAt(spot.z) - 1, 0));
  box.SetOnTappedCallback([this](WorldTapObject& tapped) { OnTapped(tapped); });
  objects.emplace_back(box);
  Mgr::Audio().PlaySound(FallSound);
  main->furnitureEffectPool->Play(box);
  // Called last, when the box is placed and listed, so that a derived class can still change its
  // picture.
  OnFallingObjectInstantiated(box);
}

Vec3 FallingObjectManager::LandingSpot() const {
  Vec3 spot = createBounds2D->RandomVector();
  // A narrow window shows less of the room than there is: the drop area is squeezed into what the camera
  // sees, so that a box never lands where it cannot be tapped.
  const DraggableCamera& camera = *main->draggableCamera;
  const float seen = camera.screenHalfWidth() - BoxHalfWidth, middle = camera.node().position().x;
  const float left = std::max(createBounds2D->left(), middle - seen);
  const float right = std::min(createBounds2D->right(), middle + seen);
  // Keeps the point's share of the width, where clamping would pile boxes up at the edges. For an
  // area from -9 to 9 seen from -5 to 5, x = 4.5 lies at 0.75 and moves to 2.5. With no overlap or
  // no width the point stays as drawn.
  if (left < right && createBounds2D->width > 0)
    spot.x = Lerp(left, right, (spot.x - createBounds2D->left()) / createBounds2D->width);
  return spot;
}

// The handle is taken by value, since OnUpdate passes an element of `objects` and the erase would
// change it before the node is destroyed.
void FallingObjectManager::Remove(Handle<FallingObject> box) {
  main->furnitureEffectPool->Play(*box);
  std::erase(objects, box);
  box->node().Destroy();
}

void FallingObjectManager::SetTransparent(bool isOn) {
  for (const Handle<FallingObject>& box : objects) box->SetTransparent(isOn);
}

void FallingObjectManager::OnTapped(WorldTapObject& box) {
  // Remembered before the hook runs, because the hook opens the popup whose answer needs it.
  _currentTapWorldObject = box.node().Get<FallingObject>();
  OnTappedInner(box);
}

void FallingObjectManager::DestroyFallingObjectByTap() {
  // The slot is emptied as it is read, so a second call finds nothing to remove.
  if (const Handle<FallingObject> box = std::exchange(_currentTapWorldObject, {})) Remove(box);
}

// A watched ad ends in Receive with a price of 0, a payment in Receive with the gem price. An ad
// not watched to the end leaves the box in the room, to be tapped again.
void FallingObjectManager::ShowOffer(const Offer& offer) {
  constexpr int Price = DefineManager::GemValueInsteadOfAds;
  const auto popup = main->popupManager->AddStack<PresentBoxWithGemPopup>();
  popup->Setup(
      Price,
      [this](bool isWatched) {
        if (isWatched) Receive(0);
      },
      [this] { Receive(Price); });
  popup->SetupLocal(offer.headerKey);
  popup->SetupContent(offer.contentKey);
  popup->SetupAnnotation("present_annotation");
  popup->SetupBtnLocal("present_popup_button_ok");
  popup->SetupGenBtnLocal("present_popup_button_gem");
  popup->SetPayGemConfirmText("check_open_box_by_gem", "open_box_by_gem");
  popup->SetImage(offer.picture);
  popup->adsType = offer.adsType;
}

void FallingObjectManager::Receive(int gemPrice) {
  DestroyFallingObjectByTap();
  // The box is gone even when it turns out empty, but then there is no sound, no charge and no
  // save.
  if (!Open()) return;
  Mgr::Audio().PlaySound(OpenSound);
  if (gemPrice > 0) {
    Mgr::Save().item().ConsumeGem(gemPrice);
    main->ui->upper->gemUI->PlayConsume(-gemPrice, 1);
  }
  // In one step: the gems are gone exactly when what they bought has come.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::InPlay, SaveFile::Item});
}
