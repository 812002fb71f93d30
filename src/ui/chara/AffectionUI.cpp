/*
 * Shows a character's bond points on a heart with a bar beside it, either at once or as a count.
 * UpdateUI stops what is running and sets the final look. PlayIncrease instead builds one sequence
 * in `_tween`, with a stage for each milestone passed and a last one for the rest. The joy text
 * has a tween of its own, so it can play beside a count and does not affect IsPlaying.
 */
#include "ui/chara/AffectionUI.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/sound/SoundSource.h"
#include "flow/Mgr.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/NumberUpPool.h"

using namespace kit;

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PauseAfterMilestone = 0.1f;

// One burst with speeds from half the given value up to the whole: 420 gives 210 to 420.
Widget Burst(Sprite sprite, std::vector<Color> colors, int count, float speed) {
  return Box().Add<ParticleSystem>(ParticleSettings{.sprites = {sprite},
                                                    .colors = std::move(colors),
                                                    .burst = count,
                                                    .duration = 0,
                                                    .lifetime = {0.6f, 1.1f},
                                                    .speed = {speed / 2, speed},
                                                    .drag = 2.5f,
                                                    .size = {30, 58},
                                                    .endScale = 0.5f,
                                                    .angle = {-25, 25}});
}

}  // namespace

void AffectionUI::OnCreated() {
  const Widget points =
      Label("0", 40).Outlined(Theme::White).OneLine().Size(124, 70).At(Anchor::Center, 0, 6).Bind(_affText);
  const Widget heart =
      Box({Burst("effect/heart", {Theme::Heart, Theme::Pink}, 8, 420).Bind(_increaseEffect),
           Burst("effect/star", {Theme::Sun, Theme::Heart, Theme::White}, 26, 900).Bind(_reachEffect),
           Icon("icon/heart", 164).Holding({points}).Bind(_heart),
           Box().Add<NumberUpUI>().Bind(_numberUp).At(Anchor::Center, 150, -10)});
  const Widget joy = Label("", 48).Outlined(Theme::Sun).OneLine().Bind(_joyEffectText);
  hud::Meter(Theme::Pink, 64)
      .Holding(
          {Label(Localize("action_bond"), Theme::SmallestText).Heavy().OneLine().At(Anchor::Right, -34, 3),
           heart.At(Anchor::Left),
           Box({Burst("effect/sparkle", {Theme::Sun, Theme::White}, 20, 700).Bind(_joyEffect), joy})
               .At(Anchor::Bottom, 0, -70)})
      .Bind(_bar)
      .Become(node());
  for (Handle<SoundSource>& source : _audioSources) source = node().Add<SoundSource>();
}

// A killed tween may leave the heart enlarged, the number tinted or the joy text half faded, so
// each of these is put back by hand.
void AffectionUI::UpdateUI(int love, int previous, int next) {
  _tween.Kill();
  _joyTween.Kill();
  _heart->SetLocalScale(1);
  _affText->SetColor(Theme::White);
  _affText->SetText(std::to_string(love));
  UpdateFillUI(love, previous, next);
  _joyEffectText->SetAlpha(0);
}

void AffectionUI::UpdateFillUI(int love, int previous, int next) {
  // Both numbers are taken from the previous milestone. With 130 points between 100 and 200, the
  // bar shows 30 out of 100.
  _bar->value = hud::Proportion(love - previous, next - previous);
}

void AffectionUI::PlaySound(const Sound& clip) {
  // Moves on before playing, so with three sources the order is 1, 2, 0 and round again.
  _currentAudioSourceIndex = (_currentAudioSourceIndex + 1) % _audioSources.size();
  Mgr::Audio().PlaySound(clip, *_audioSources[_currentAudioSourceIndex]);
}

// Builds the whole sequence up front. With milestones at 100 and 200, going from 80 to 130 adds a
// stage from 80 to 100, then a remainder from 100 to 130 that fills the bar to 30 out of 100.
void AffectionUI::PlayIncrease(int level, int from, int to) {
  const LoveMilestoneTable& milestones = Defines().loveMilestoneTable;
  _increaseEffect->Play();
  _numberUp->Show(to - from);
  _tween.Kill();
  _tween = tween().Sequence();
  // A total equal to the milestone counts as reaching it. The level limit ends the loop at the
  // top, where there is no further milestone to pass.
  for (; level < DefineManager::MaxLoveLevel && milestones.GetNextMileStone(level) <= to; ++level) {
    const int milestone = milestones.GetNextMileStone(level);
    // exchange hands over the old start and moves `from` up to the milestone, so the next stage
    // begins where this one ends.
    AppendMilestone(std::exchange(from, milestone), milestone);
  }
  // Runs even when `to` lies exactly on a milestone; the number then counts from itself to itself.
  AppendRemainder(from, to, milestones.GetPrevMileStone(level), milestones.GetNextMileStone(level));
}

// Join runs a tween beside the last appended one, so number, bar, tint and heart move together.
// With the default durations a stage takes 0.75 + 0.5 + 0.25 + 0.1 = 1.6 seconds. The bar is
// emptied near the end, because the next stage fills it from the start of a new level.
void AffectionUI::AppendMilestone(int from, int milestone) {
  _tween.AppendCallback([this] { PlaySound(AudioManager::fillLove); })
      .Append(CountTween(from, milestone))
      .Join(hud::Fill(*_bar, 1, increaseDuration))
      .Join(tween().Tint(*_affText, Theme::Sun, increaseDuration))
      .Join(tween().Scale(*_heart, PulseScale, increaseDuration).SetEase(Ease::InCirc))
      .AppendCallback([this] {
        PlaySound(AudioManager::fullLove);
        _reachEffect->Play();
      })
      .AppendInterval(reachPoseDuration)
      .Append(tween().Scale(*_heart, 1, backDuration))
      .Join(tween().Tint(*_affText, Theme::White, backDuration))
      .AppendCallback([this] { _bar->value = 0; })
      .AppendInterval(PauseAfterMilestone);
}

void AffectionUI::AppendRemainder(int from, int to, int previous, int next) {
  // Sound and burst sit in a callback so that they wait for the milestones before them; called
  // directly, they would go off while the sequence is still being built.
  _tween
      .AppendCallback([this] {
        PlaySound(AudioManager::fillLove);
        _increaseEffect->Play();
      })
      .Append(CountTween(from, to))
      .Join(hud::Fill(*_bar, hud::Proportion(to - previous, next - previous), increaseDuration))
      .Join(ScaleTween(increaseDuration));
}

Tween AffectionUI::CountTween(int from, int to) {
  // The tween runs on floats, and rounding keeps fractions out of the label.
  const auto show = [this](float points) { _affText->SetText(std::to_string(RoundToInt(points))); };
  return tween()
      .Value(static_cast<float>(from), static_cast<float>(to), increaseDuration, show)
      .SetEase(Ease::InOutSine);
}

// Splits the time into a quarter up, a half held and a quarter down, so it lasts as long as the
// count it is joined to: 0.75 seconds become 0.1875, 0.375 and 0.1875.
Tween AffectionUI::ScaleTween(float duration) {
  return tween()
      .Sequence()
      .Append(tween().Scale(*_heart, PulseScale, duration / 4))
      .AppendInterval(duration / 2)
      .Append(tween().Scale(*_heart, 1, duration / 4));
}

void AffectionUI::ShowJoyEffect(float multiplier) {
  _joyEffect->Play();
  _joyEffectText->SetText(Localize("chara_joy_effect", multiplier));
  // Stops an earlier showing, whose fade out would otherwise work against the new fade in. The new
  // one takes 0.5 + 1 + 1 = 2.5 seconds.
  _joyTween.Kill();
  _joyTween = tween()
                  .Sequence()
                  .Append(tween().Fade(*_joyEffectText, 1, 0.5f).SetEase(Ease::OutExpo))
                  .AppendInterval(1)
                  .Append(tween().Fade(*_joyEffectText, 0, 1).SetEase(Ease::Linear));
}
