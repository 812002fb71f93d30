/*
 * Points the player at one thing on a dimmed screen and reports whether it was pressed. A Click
 * waits for its target to show, frees the interface, dims the room, lifts the target by its
 * sorting order and follows it every late frame until the press, then undoes all of that. Focus
 * and UnFocus are a second way, which moves the control under the overlay and leaves the waiting
 * to the caller. Both ways share one finger, one backdrop and one set of saved values, so only one
 * target can be pointed at at a time.
 */
#include "activities/tutorial/MainTutorial.h"

#include <numbers>

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/input/BackKeyHold.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/widgets/Layout.h"
#include "flow/Mgr.h"
#include "flow/input/UIManager.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "pet/character/Character.h"
#include "ui/CanvasOrder.h"
#include "ui/widget/IdleMotion.h"

using namespace kit;

namespace {

constexpr float BlackAlpha = 0.62f;
constexpr float FingerSize = 150;
/// How far the finger's tip reaches into the control it points at.
constexpr float TipInside = 14;
constexpr float GlowScale = 1.9f;
/// The pointed control swells and shrinks by this share, once in this many seconds.
constexpr float PulseShare = 0.06f, PulsePeriod = 1.1f;

bool IsThere(const Handle<Node>& node) {
  return node && node->isActiveInHierarchy();
}

template <class Control>
bool IsReady(const Handle<Control>& control) {
  return control && control->node().isActiveInHierarchy() && control->isInteractable();
}

bool IsInRoom(const Handle<Character>& character) {
  return character && character->node().isActiveInHierarchy();
}

/// Never point at what is not there: whether the target showed before it went for good or the limit passed.
template <class Target, class IsThere>
Routine<bool> ShowsInTime(Handle<Target> target, IsThere isThere) {
  const double giveUp = Time::unscaledNow() + MainTutorial::LongestWaitForTarget;
  // A null handle ends the wait at once instead of after the limit, so a lookup that found nothing
  // costs no delay. The clock is the unscaled one, which a change of time scale does not stretch.
  co_await WaitUntil([&] { return isThere(target) || !target || Time::unscaledNow() > giveUp; });
  co_return isThere(target);
}

/// The middle of a widget, in the world of the interface camera.
Vec3 CentreOf(const Node& node) {
  return node.TransformPoint(Vec3(node.rect().center(), 0));
}

}  // namespace

void MainTutorial::OnCreated() {
  _canvas = node().Add<Canvas>(CanvasOrder::RoomPopups + 50);
  Veil(Theme::Ink).Named("tutorialBackdrop").Blocking().Fill().Bind(_black).Hidden().Build(node());
  // The glow lies under the pointed control and the finger over it; both on canvases of their own.
  Node& glow = node().AddChild("tutorialGlow");
  // With PointOutOrder at 2000 the glow sorts at 1999, the lifted target at 2000 and the finger at
  // 2001.
  glow.Add<Canvas>(PointOutOrder - 1);
  Image("effect/glow")
      .Size(260, 260)
      .At(Anchor::Center)
      .Tint(Theme::Sun)
      .Build(glow)
      .Add<IdleMotion>(IdleMotion::Swing{.pulse = 0.12f, .period = PulsePeriod});
  _glow = glow;
  glow.SetActive(false);
  Node& finger = node().AddChild("tutorialFinger");
  finger.Add<Canvas>(PointOutOrder + 1);
  // IdleMotion owns its node's angle, so it bobs a holder and the drawing turns inside it.
  Node& hand = Box().Size(FingerSize, FingerSize).At(Anchor::Center).Build(finger);
  hand.Add<IdleMotion>(IdleMotion::Swing{.bob = 18, .period = 0.9f});
  // The drawing points up; turned over, its tip comes down onto the control from above.
  Image("icon/finger").Size(FingerSize, FingerSize).At(Anchor::Center).Turned(180).Build(hand);
  _finger = finger;
  finger.SetActive(false);
  _focusParent = node().AddChild("tutorialFocus");
  _focusParent->Add<Canvas>(PointOutOrder);
}

void MainTutorial::Setup(Main& room) {
  main = room;
  _canvas->SetCamera(room.uiCamera);
}

bool MainTutorial::isBlackShown() const {
  return _black && _black->node().isActive();
}

void MainTutorial::ShowBlack() {
  // A repeated call must not start the fade again from zero, which would make the dimness flicker.
  if (isBlackShown()) return;
  _black->SetAlpha(0);
  _black->node().SetActive(true);
  tween().Fade(*_black, BlackAlpha, 0.25f);
}

void MainTutorial::HideBlack() {
  _black->node().SetActive(false);
}

void MainTutorial::Focus(Node& target) {
  const Handle<Node> parent = target.parent();
  const Handle<LayoutGroup> layout = parent ? parent->Get<LayoutGroup>() : nullptr;
  _hadLayout = layout && layout->isEnabled();
  // Switched off before the control leaves, or the layout would close the gap and shift its other
  // children. _hadLayout records that it was on, so that UnFocus does not enable one that was off
  // before.
  if (_hadLayout) layout->SetEnabled(false);
  _currentTarget = target;
  _origParent = parent;
  _currentSiblingIndex = target.siblingIndex();
  target.SetParent(*_focusParent, Node::Keep::World);
}

void MainTutorial::UnFocus() {
  // Does nothing when nothing is focused, so it may be called twice: the dictionary tour does so
  // on the press and again as its flow ends.
  if (!_currentTarget || !_origParent) return;
  _currentTarget->SetParent(*_origParent, Node::Keep::World);
  // The index counts among the old parent's children, so it is set after the move back, and the
  // layout comes on only once the order is right.
  _currentTarget->SetSiblingIndex(_currentSiblingIndex);
  const Handle<LayoutGroup> layout = _origParent->Get<LayoutGroup>();
  if (_hadLayout && layout) layout->SetEnabled(true);
  _currentTarget = _origParent = {};
}

void MainTutorial::ShowFinger(bool flipX) {
  if (!_currentTarget) return;
  // The flip comes first, because PlaceFinger reads the scale back and keeps its x.
  _finger->SetLocalScale(Vec3(flipX ? -1 : 1, 1, 1));
  PlaceFinger(CentreOf(*_currentTarget), 0);
  _finger->SetActive(true);
}

void MainTutorial::HideFinger() {
  _finger->SetActive(false);
}

void MainTutorial::FocusWithFinger(Node& target, bool flipX) {
  Focus(target);
  ShowFinger(flipX);
  ShowBlack();
}

void MainTutorial::UnfocusWithFinger() {
  UnFocus();
  HideFinger();
  HideBlack();
}

void MainTutorial::PlayPointOut(Node& target, float offsetY) {
  _addedCanvas = !target.Get<Canvas>();
  Canvas& lift = _addedCanvas ? target.Add<Canvas>() : *target.Get<Canvas>();
  // Read before SetSorting overwrites it; StopPointOut restores it only where the canvas was the
  // control's own, and removes a canvas added here.
  _ownSorting = lift;
  lift.SetSorting(SortingLayer::UI, PointOutOrder);
  _pointed = target;
  _pointedScale = target.localScale();
  _offsetY = offsetY;
  // Placed before being shown, so that finger and glow do not appear for a moment at their last
  // place.
  FollowTarget();
  ShowArrow(true);
}

void MainTutorial::StopPointOut(Node& target) {
  if (const Handle<Canvas> lift = target.Get<Canvas>()) {
    if (_addedCanvas) {
      lift->RemoveFromNode();
    } else {
      lift->SetSorting(_ownSorting.sortingLayer, _ownSorting.sortingOrder);
    }
  }
  // The pulse may have stopped at any point of its swing, so the scale saved at the start is put
  // back.
  target.SetLocalScale(_pointedScale);
  _pointed = {};
  ShowArrow(false);
}

void MainTutorial::ShowArrow(bool isShown) {
  _finger->SetActive(isShown);
  _glow->SetActive(isShown);
}

void MainTutorial::OnLateFrame() {
  if (_pointed || _pointedCharacter) FollowTarget();
}

// The finger's offset is capped by the control's height: with 160 asked for and a control 100 high
// it is min(160, 50 + 75 - 14) = 111.
void MainTutorial::FollowTarget() {
  if (IsThere(_pointed)) {
    const double turn = 2 * std::numbers::pi * Time::unscaledNow() / PulsePeriod;
    // Worked out from the saved scale and not the current one, so the pulse stays between 0.94 and
    // 1.06 of it instead of building up.
    _pointed->SetLocalScale(_pointedScale * (1 + PulseShare * static_cast<float>(std::sin(turn))));
    const Vec3 centre = CentreOf(*_pointed);
    _glow->SetPosition(centre);
    // The control's size in the overlay's own units, pulse included. A control of 200 by 100 gives
    // the glow a scale of 200 / 260 * 1.9 = 1.46, about 380 units across.
    const Vec2 size = _pointed->size() * Vec2(_pointed->worldScale()) / Vec2(node().worldScale());
    _glow->SetLocalScale(std::max(size.x, size.y) / 260 * GlowScale);
    // The tip rests on the control's top edge: higher, it would seem to point at what lies above.
    PlaceFinger(centre, std::min(_offsetY, size.y / 2 + FingerSize / 2 - TipInside));
  } else if (_pointedCharacter && main) {
    // The character stands in the room camera's world and the overlay in the interface camera's,
    // so the point passes through screen coordinates.
    const Vec3 screen = main->mainCam->WorldToScreen(_pointedCharacter->mousePosition().position());
    const Vec3 centre = main->uiCamera->ScreenToWorld(Vec2(screen));
    _glow->SetPosition(centre);
    _glow->SetLocalScale(1.6f);
    PlaceFinger(centre, _offsetY);
  }
}

void MainTutorial::PlaceFinger(Vec3 worldPoint, float offsetY) {
  // Above the point, tip down; where that would leave the top of the screen, below it, tip up.
  const Vec3 at = node().InverseTransformPoint(worldPoint);
  // With the top at 800 and an offset of 160, a point at 600 would need 600 + 160 + 75 = 835, so
  // the finger goes below it, to 440; a point at 500 needs 735 and keeps it above.
  const bool isBelow = at.y + offsetY + FingerSize / 2 > node().rect().max.y;
  _finger->SetLocalPosition(at + Vec3(0, isBelow ? -offsetY : offsetY, 0));
  const Vec3 scale = _finger->localScale();
  _finger->SetLocalScale(Vec3(scale.x, isBelow ? -1 : 1, scale.z));
}

template <class Control>
Routine<bool> MainTutorial::ClickControl(Handle<Control> control, float offsetY) {
  if (!co_await ShowsInTime(control, IsReady<Control>)) co_return false;
  const auto open = Mgr::UI().Unlocked();
  const auto noBack = BackKey::Hold();
  ShowBlack();
  // The last step left this true, and the wait below would end at once.
  pressed = false;
  Connection listener;
  if constexpr (std::is_same_v<Control, UIToggle>) {
    listener = control->onValueChanged.Connect([this](bool isOn) { OnTogglePressed(isOn); });
  } else {
    listener = control->onClick.Connect([this] { OnNextPressed(); });
  }
  PlayPointOut(control->node(), offsetY);
  // Ends on the press, or when the control is destroyed or hidden; the handle is tested before its
  // node is read.
  co_await WaitUntil([&] { return pressed || !control || !control->node().isActiveInHierarchy(); });
  listener.Disconnect();
  if (control) {
    StopPointOut(control->node());
  } else {
    // The control took its canvas and scale with it, so only the overlay's own state is left to
    // clear.
    _pointed = {};
    ShowArrow(false);
  }
  HideBlack();
  co_return pressed;
}

Routine<bool> MainTutorial::Click(Handle<UIButton> button, float offsetY) {
  co_return co_await ClickControl(std::move(button), offsetY);
}

Routine<bool> MainTutorial::Click(Handle<UIToggle> toggle, float offsetY) {
  co_return co_await ClickControl(std::move(toggle), offsetY);
}

Routine<bool> MainTutorial::Click(Handle<Character> character, float offsetY) {
  // As with a control: a pal that is not in the room (out on an errand, say) ends the flow.
  if (!co_await ShowsInTime(character, IsInRoom)) co_return false;
  const auto open = Mgr::UI().Unlocked();
  const auto noBack = BackKey::Hold();
  ShowBlack();
  character->SetUISortingLayer(PointOutOrder);
  _pointedCharacter = character;
  _offsetY = offsetY;
  FollowTarget();
  ShowArrow(true);
  bool isTapped = false;
  while (IsInRoom(character) && !isTapped) {
    // A frame passes before touches are read, so a touch that began in the frame of the call does
    // not count. The character may go during that frame, hence the second check.
    co_await NextFrame();
    const std::span<const Touch> touches = Input::touches();
    if (!IsInRoom(character) || touches.empty() || touches[0].phase != TouchPhase::Began) continue;
    const Camera& camera = *main->mainCam;
    isTapped = character->IsHitBy(camera.ScreenToWorld(touches[0].position), camera.forward());
  }
  _pointedCharacter = {};
  ShowArrow(false);
  HideBlack();
  if (character) character->ResetSortingLayer();
  if (!isTapped) co_return false;
  const Handle<Vorlapet::State> state = main->stateManager->currentState();
  // The tap is passed on only after the overlay is cleared and the sorting reset, so the character
  // reacts in the room as it normally looks.
  character->OnTap(state ? state->template As<MainState>() : nullptr);
  co_return true;
}
