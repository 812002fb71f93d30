/*
 * Builds a world-space bubble with an icon and takes it from invisible, through showing and
 * hiding, to a single tap. OnCreated makes the canvas, the fade group and the button; Setup then
 * arms it, and Show has no effect before that. The tap runs the subclass hooks and the carrier's
 * animation, whose callback destroys the node.
 */
#include "room/coin/IconFukidashi.h"

#include "engine/kit/Kit.h"
#include "flow/Mgr.h"
#include "pet/character/Character.h"
#include "room/RoomGeometry.h"
#include "room/photo/ScreenshotFlow.h"

using namespace kit;

void IconFukidashi::OnCreated() {
  node().tag = ScreenshotFlow::BubbleTag;
  node().SetLayer(Layer::Default);
  node().SetRotation(FromEuler({RoomGeometry::Pitch, 0, 0}));
  _canvas = node().Add<Canvas>(Canvas::Mode::World);
  _canvas->SetSorting(SortingLayer::Effect, 0);
  _fade = node().Add<FadeGroup>(0.0f);
  Node& bubble = Image("room/bubble")
                     .Holding({Icon("icon/coin", 88).At(Anchor::Center, 0, 12).Bind(iconImage)})
                     .At(Anchor::Bottom)
                     .Tappable("coinBubble")
                     .OnClick([this] { OnTapped(); })
                     .Build(node());
  tween().AnchorPosY(bubble, 14, 0.7f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void IconFukidashi::Setup(Camera& camera, Character& carrier) {
  _isWaiting = true;
  _canvas->SetCamera(camera);
  character = carrier;
  _fade->SetAlpha(0);
}

void IconFukidashi::Show() {
  if (_isWaiting) Fade(1, 0.3f);
}

void IconFukidashi::Hide() {
  Fade(0, 0.1f);
}

void IconFukidashi::Fade(float alpha, float seconds) {
  // Without this, a Hide soon after a Show would leave two tweens pulling at the same alpha.
  Tweens::Kill(*_fade);
  tween().Fade(*_fade, alpha, seconds);
  // This changes at once, not with the tween, so a bubble that is fading out no longer catches
  // taps.
  _fade->blocksRaycasts = alpha > 0;
}

void IconFukidashi::OnTapped() {
  // Reading and clearing the flag in one step makes a second tap return here, so the coins and
  // onTapped come once per Setup.
  if (!std::exchange(_isWaiting, false)) return;
  Hide();
  OnTappedInner();
  if (tapSound) Mgr::Audio().PlaySound(tapSound);
  PlayAnimationInner();
  character->PlayCoinAnimation([bubble = Handle(node())] {
    if (bubble) bubble->Destroy();
  });
  if (onTapped) onTapped();
}
