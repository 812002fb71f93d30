/*
 * Builds a prize display and animates it from its age, which restarts at zero on every enabling.
 * Around adds confetti to what Teasing builds, and OnFirstFrame may move that confetti out to a
 * dialog's title. From then on it is no longer below the stage, so the stage's own callbacks must
 * place, show, hide and destroy it. The static settings serve the stage and other particle
 * effects.
 */
#include "ui/widget/PrizeStage.h"

#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

/// The nearest dialog title above the stage, if any, on the stage's own canvas.
Handle<Node> TitleAbove(const Node& stage) {
  for (Handle<Node> above = stage.parent(); above; above = above->parent()) {
    for (Node& child : above->children()) {
      if (child.name == "title") return child;
    }
    // Checked after the children, so a title directly under the canvas is still found.
    if (above->Get<Canvas>()) break;
  }
  return {};
}

}  // namespace

Widget PrizeStage::Around(Widget prize, float height, Color light) {
  return Teasing(std::move(prize), height, light).With([](Node& node) {
    Node& confetti = Box().Named("confetti").Add<ParticleSystem>(Confetti()).Build(node);
    // Taking the prize's place among its siblings puts the confetti just behind it.
    confetti.SetSiblingIndex(node.Find("prize")->siblingIndex());
    node.Get<PrizeStage>()->_confetti = confetti;
  });
}

void PrizeStage::OnFirstFrame() {
  // Thrown up from the stage, the confetti would cover the dialog's title: it moves to just behind it.
  const Handle<Node> title = _confetti ? TitleAbove(node()) : Handle<Node>{};
  // The confetti then stays a child and needs none of the extra care.
  if (!title) return;
  // Keeps the new parent's layout from placing it, as the stage's position is copied to it
  // instead.
  _confetti->Get<LayoutElement>()->floats = true;
  _confetti->SetParent(*title->parent());
  _confetti->SetSiblingIndex(title->siblingIndex());
  _confetti->SetPosition(node().position());
}

Widget PrizeStage::Teasing(Widget prize, float height, Color light) {
  // A height of 380 gives rays 551 wide; from about 441 upwards the limit of 640 holds.
  const float span = std::min(height * 1.45f, 640.0f);
  return Box({Icon("effect/rays", span).Named("rays").Tint(light),
              Icon("effect/glow", span * 0.8f).Tint(Theme::White), Box({std::move(prize)}).Named("prize"),
              Box().Add<ParticleSystem>(Sparkles({span, height * 0.85f}))})
      .Named("prizeStage")
      .Height(height)
      .With([](Node& node) {
        PrizeStage& stage = node.Add<PrizeStage>();
        stage._rays = node.Find("rays");
        stage._prize = node.Find("prize");
        // Keeps the prize from flashing up at full size before the first OnFrame.
        stage._prize->SetLocalScale(0);
      });
}

bool PrizeStage::isConfettiMoved() const {
  return _confetti && _confetti->parent().get() != &node();
}

// Where it has moved, the confetti comes and goes with the stage still.
void PrizeStage::OnEnabled() {
  _age = 0;
  if (isConfettiMoved()) _confetti->SetActive(true);
}

void PrizeStage::OnDisabled() {
  if (isConfettiMoved()) _confetti->SetActive(false);
}

void PrizeStage::OnDestroyed() {
  // Under another parent, it would otherwise outlive the stage.
  if (isConfettiMoved()) _confetti->Destroy();
}

void PrizeStage::OnFrame() {
  _age += Time::delta();
  if (isConfettiMoved()) _confetti->SetPosition(node().position());
  _rays->SetAngle(-14 * _age);
  _rays->SetLocalScale(Eased(Ease::OutCubic, Clamp01(_age / 0.5f)));
  // The prize waits 0.1 seconds and settles at full size at 1.2, while the rays are open by 0.5.
  // Clamping holds both there as the age grows on.
  _prize->SetLocalScale(Eased(Ease::OutElastic, Clamp01((_age - 0.1f) / 1.1f)));
  _prize->SetAnchoredPosition({0, 8 * std::sin(2.4f * _age)});
}

ParticleSettings PrizeStage::Confetti() {
  return {.sprites = {"effect/confetti", "effect/confetti", "effect/star", "effect/dot"},
          .colors = Decorations::FestiveColors(),
          .playOnEnable = true,
          .burst = 44,
          .followsNode = true,
          .lifetime = {1.1f, 1.8f},
          .speed = {700, 1700},
          .direction = {15, 165},
          .gravity = {0, -520},
          .drag = 2.6f,
          .size = {28, 50},
          .angle = {0, 360},
          .spin = {-360, 360}};
}

ParticleSettings PrizeStage::ConfettiBurst(int count, FloatRange speed) {
  // Starts from Confetti, so a change to the scraps' look there reaches this burst as well.
  ParticleSettings burst = Confetti();
  burst.playOnEnable = false;
  burst.burst = count;
  burst.speed = speed;
  return burst;
}

Widget PrizeStage::Mark(std::string text, Color color, Color ink) {
  return Row({Label(std::move(text), Theme::SmallestText).Heavy().OneLine()})
      .Padding(14, 4)
      .Plated(color, Theme::Round)
      .TextColor(ink);
}

ParticleSettings PrizeStage::Sparkles(Vec2 area) {
  // At 5 a second, each living 0.7 to 1.1 seconds, about four or five twinkle at a time.
  return {.sprites = {"effect/sparkle"},
          .colors = {Theme::DeepSun, Theme::Pink, Theme::Sun},
          .playOnEnable = true,
          .rate = 5,
          .loop = true,
          .area = area,
          .followsNode = true,
          .lifetime = {0.7f, 1.1f},
          .size = {30, 58},
          .spin = {-40, 40},
          .fadeIn = 0.35f,
          .fadeOut = 0.5f};
}

ParticleSettings PrizeStage::Fireworks() {
  // Sparks live at least 0.9 seconds and the loop takes 0.65, so a new burst opens before the last
  // has gone.
  return {.sprites = {"effect/sparkle", "effect/dot", "effect/star"},
          .colors = {Theme::Sun, Theme::Pink, Theme::Mint, Theme::Sky, Theme::White},
          .burst = 56,
          .duration = 0.65f,
          .loop = true,
          .burstArea = {860, 1000},
          .lifetime = {0.9f, 1.25f},
          .speed = {620, 1000},
          .gravity = {0, -170},
          .drag = 3.2f,
          .size = {26, 52},
          .endScale = 0.4f,
          .spin = {-120, 120}};
}
