/*
 * Builds a slowly turning halo with a glow on it and two confetti showers, all at rest until Play.
 * Play moves the node to the given centre and starts everything from zero; Stop fades the light
 * out within a second and then switches the rays off.
 */
#include "pet/evolve/EvolveEffect.h"

#include "engine/tween/Tweener.h"
#include "pet/stage/StageEffects.h"

using namespace StageEffects;

namespace {

constexpr float HaloScale = 3.2f, SecondsPerTurn = 10;

}  // namespace

void EvolveEffect::OnCreated() {
  Node& rays = RoomGeometry::AddFacingChild(node(), "light").AddChild("halo");
  _halo = rays.Add<SpriteRenderer>("effect/rays", SortingLayer::Object, LightOrder);
  _glow = rays.AddChild("glow").Add<SpriteRenderer>("effect/glow", SortingLayer::Object, LightOrder + 1);
  rays.SetActive(false);
  _confetti = {AddShower(node(), Starburst()), AddShower(node(), ConfettiRain(), {0, 8, 0})};
}

void EvolveEffect::Play(Vec3 center, Color light) {
  node().SetPosition(center);
  Node& rays = _halo->node();
  // Without this, the fade of an earlier Stop could still hide the rays at its end, and a second
  // endless turn would be added to the first.
  Tweens::Kill(rays);
  Tweens::Kill(*_halo);
  rays.SetActive(true);
  rays.SetLocalScale(0);
  _halo->SetColor(light.WithAlpha(0));
  _glow->SetAlpha(1);

  tween().RotateBy(rays, {0, 0, 360}, SecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  tween().Scale(rays, HaloScale, 0.7f).SetEase(Ease::OutCubic);
  tween().Fade(*_halo, 0.8f, 1);
  for (const Handle<ParticleSystem>& confetti : _confetti) confetti->Play();
}

void EvolveEffect::Stop() {
  Tweens::Kill(*_halo);
  tween().Fade(*_glow, 0, 1);
  tween().Fade(*_halo, 0, 1).OnComplete([this] {
    // The turn never ends by itself. It goes on until the light has faded, so the rays do not
    // freeze while still visible.
    Tweens::Kill(_halo->node());
    _halo->node().SetActive(false);
  });
  for (const Handle<ParticleSystem>& confetti : _confetti) confetti->Stop();
}
