/*
 * Shows a spreading ring at every new touch. A fixed set of rings is built once and used in turn,
 * so quick taps can overlap.
 */
#include "ui/canvas/TapEffect.h"

#include "engine/draw/View.h"

void TapEffect::OnCreated() {
  for (Handle<UIImage>& ripple : _effects) kit::Icon("effect/ring", 130).Bind(ripple).Hidden().Build(node());
}

void TapEffect::OnFrame() {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) PlayEffect(View::Of(node()).ToWorld({touch.position, 0}));
  }
}

void TapEffect::PlayEffect(Vec3 position) {
  constexpr float Seconds = 0.35f;
  _currentIndex = (_currentIndex + 1) % _effects.size();
  const Handle<UIImage> ripple = _effects[_currentIndex];
  // Stops an earlier run on this ring, whose end would otherwise hide it in the middle of the new
  // one.
  Tweens::Kill(*ripple);
  ripple->node().SetPosition(position);
  ripple->node().SetActive(true);
  const auto spread = [ripple](float t) {
    ripple->node().SetLocalScale(Lerp(0.25f, 1.0f, t));
    ripple->SetAlpha(1 - t * t);
  };
  // Sets the small, opaque start now, so a reused ring does not appear at its last size.
  spread(0);
  tween().Value(0.0f, 1, Seconds, spread).SetTarget(*ripple).OnComplete([ripple] {
    ripple->node().SetActive(false);
  });
}
