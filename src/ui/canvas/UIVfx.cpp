/*
 * Hangs four particle systems on parts of the header and starts or stops them on request.
 * OnCreated reads the gauges and the skill button through the header, so the header's own parts
 * must be built before this component is added. Glitter runs on until a Stop call, whereas the
 * hearts end by themselves.
 */
#include "ui/canvas/UIVfx.h"

#include "flow/Mgr.h"
#include "ui/header/TopHeaderUI.h"

namespace {

// Gives the particles a child node of their own, so that several systems can share one anchor, as
// the two on the indicator do.
ParticleSystem& AddTo(Node& anchor, ParticleSettings settings) {
  Node& home = anchor.AddChild("particles");
  home.Add<LayoutElement>().floats = true;
  return home.Add<ParticleSystem>(std::move(settings));
}

/// Glitter that goes on until it is stopped.
ParticleSettings Glitter(std::vector<Color> colors, Vec2 area, float rate, float speed) {
  // The slowest particles get a third of the given speed: 520 yields a range from about 173 to
  // 520.
  return {.sprites = {"effect/sparkle", "effect/star"},
          .colors = std::move(colors),
          .rate = rate,
          .loop = true,
          .area = area,
          .lifetime = {0.6f, 1},
          .speed = {speed / 3, speed},
          .drag = 1.5f,
          .size = {26, 52},
          .endScale = 0.3f,
          .spin = {-120, 120},
          .fadeIn = 0.15f};
}

ParticleSettings Hearts(int count, FloatRange direction, FloatRange size) {
  // With no duration and no loop, the whole count leaves in one burst, so no call is needed to
  // stop it.
  return {.sprites = {"effect/heart"},
          .colors = {Theme::Heart, Theme::Pink},
          .burst = count,
          .duration = 0,
          .lifetime = {0.5f, 0.8f},
          .speed = {260, 420},
          .direction = direction,
          .drag = 3,
          .size = size,
          .endScale = 0.6f,
          .angle = {-25, 25}};
}

}  // namespace

void UIVfx::OnCreated() {
  Node& indicator = _header->guage->indicator();
  _qorvVfx = AddTo(indicator, Glitter({Theme::Sun, Theme::White, Theme::Pink}, {60, 60}, 45, 520));
  // Adds a burst of 14 to the steady rate of 45, so the start is denser than what follows.
  _qorvVfx->settings.burst = 14;
  _qorvShortVfx = AddTo(indicator, Hearts(5, {0, 360}, {24, 38}));
  _feverVfx = AddTo(_header->feverGuage->node(), Glitter({Theme::Sun, Theme::White}, {270, 80}, 14, 90));
  _skillUseVFX = AddTo(_header->buttons->skillButton->node(),
                       Glitter({Theme::Sun, Theme::White, Theme::Violet}, {100, 100}, 10, 120));
}

void UIVfx::PlayQorvEffect() {
  _qorvVfx->Play();
  Mgr::Audio().PlaySound(AudioManager::showQorv);
}

void UIVfx::PlayQorvShortEffect() {
  _qorvShortVfx->Play();
}
