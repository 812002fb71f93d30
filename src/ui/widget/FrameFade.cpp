/*
 * Closes a round hole in a full cover and opens it again, each as a routine that lasts as long as
 * its tween. FadeOut must come before FadeIn, which does not switch the node on itself. Both go
 * through MoveHole, which replaces the running tween.
 */
#include "ui/widget/FrameFade.h"

#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"
#include "flow/Mgr.h"
#include "ui/CanvasOrder.h"

namespace {

/// At this scale the hole just clears the corners of the screen.
constexpr float OpenScale = 48;

}  // namespace

void FrameFade::OnCreated() {
  node().Add<Canvas>(CanvasOrder::Frame);
  _hole = node().AddChild("hole");
  kit::Sheet(Theme::Ink).Named("cover").Blocking().Build(node()).Get<UIImage>()->mask =
      _hole->Add<CircleMask>();
  node().SetActive(false);
}

Routine<> FrameFade::FadeOut(float duration) {
  Mgr::Audio().PlaySound("effect/fadeout");
  node().SetActive(true);
  MoveHole(OpenScale, 0, duration, Ease::Linear);
  co_await WaitSeconds(duration);
}

Routine<> FrameFade::FadeIn(float duration) {
  Mgr::Audio().PlaySound("effect/fadein");
  MoveHole(0, OpenScale, duration, Ease::InCubic);
  _tween.OnComplete([this] { node().SetActive(false); });
  co_await WaitSeconds(duration);
}

void FrameFade::FadeInInstantly() {
  _tween.Kill();
  node().SetActive(false);
}

void FrameFade::MoveHole(float from, float to, float duration, Ease ease) {
  _tween.Kill();
  // At full scale the circle's diameter equals the screen's diagonal: 1200 by 1600 has a diagonal
  // of 2000, so the diameter is 2000 / 48, about 41.7. Measuring on each run follows a resized
  // screen.
  _hole->Get<CircleMask>()->diameter = glm::length(node().size()) / OpenScale;
  _hole->SetLocalScale(from);
  _tween = tween().Scale(*_hole, to, duration).SetEase(ease);
}
