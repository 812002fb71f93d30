/*
 * Builds the rank-up party and plays it as one timed routine. OnCreated lays out the whole scene
 * with its moving parts faded out, hidden or idle, and Setup fills in the rank. StartFlow then
 * runs Celebrate, which reveals the parts in turn and waits for a tap before closing. OnFrame
 * turns the rays and gives the fireworks their sound, and HidePopup stops the routine.
 */
#include "pet/rank/RankupPopup.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/input/Taps.h"
#include "pet/character/Character.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

namespace {

constexpr float MedalY = 90, CrowdY = -600;
constexpr size_t CrowdSize = 5;
constexpr Color Night = Color::Hex(0x43356E);

ParticleSettings Stars() {
  ParticleSettings stars = PrizeStage::Sparkles({1080, 1800});
  stars.colors = {Theme::Paper, Theme::Sun};
  stars.rate = 14;
  stars.lifetime = {1.5f, 2.5f};
  stars.size = {18, 40};
  return stars;
}

}  // namespace

void RankupPopup::OnCreated() {
  // The window's own animation is set aside; Celebrate fades the group in and out, which is why it
  // is built with no opacity.
  SetAnimSettings(NothingPopupAnim);
  const Widget title = Label(Localize("rankup_header"), 124).Outlined(Theme::Sun).OneLine().Size(960, 170);
  const Widget prompt =
      Label(Localize("rankup_tap"), Theme::ButtonText).Outlined().At(Anchor::Center, 0, -840);
  Box({Sheet(Night), Box().Add<ParticleSystem>(Stars()),
       Icon("effect/rays", 1500).Tint(Theme::DeepViolet).At(Anchor::Center, 0, MedalY).Bind(_rays),
       Box().At(Anchor::Center, 0, 300).Add<ParticleSystem>(PrizeStage::Fireworks()).Bind(fireworks),
       title.At(Anchor::Center, 0, 590).Bind(header_text), Medal(), Crowd(), prompt.Hidden().Bind(tapEffect)})
      .Named("rankup")
      .Fill()
      .Blocking()
      .Fading(0)
      .Bind(_canvasGroup)
      .Become(node());
}

// Built unseen, with the confetti held back, until ShowRank reveals both. The number is empty and
// the top label undecided until Setup.
Widget RankupPopup::Medal() {
  ParticleSettings confetti = PrizeStage::Confetti();
  confetti.playOnEnable = false;
  confetti.burst = 90;
  confetti.speed = {900, 2400};
  const Widget number =
      Label("", 170).Heavy().OneLine().Size(210, 230).At(Anchor::Center, 0, 38).Bind(rankNumberText);
  const Widget top = Row({Label(Localize("rankup_max"), Theme::TitleText).Heavy()})
                         .Padding({48, 14, 48, 22})
                         .Plated(Theme::Paper, Theme::Round, Theme::Lip)
                         .At(Anchor::Center, 0, -190);
  const Widget medal =
      Image("rank/medal").Holding({number, top.Bind(maxRankLabel)}).Fading(0).Bind(rankCanvasGroup);
  return Box({Box().Add<ParticleSystem>(confetti).Bind(_confetti), medal}).At(Anchor::Center, 0, MedalY - 34);
}

// The newest pals on a hill, the youngest in the middle.
Widget RankupPopup::Crowd() {
  const auto& everyone = Mgr::Save().chara().allCharacters();
  const size_t count = std::min(everyone.size(), CrowdSize);
  Widgets pals;
  // Counts down so that the newest pal, at i = 0, is added last. Testing before the decrement
  // keeps the unsigned index from wrapping, and with no characters the loop does not run.
  for (size_t i = count; i-- > 0;) {
    // Places alternate outwards from the middle. For five pals, i = 4 to 0 gives 2, -2, 1, -1 and
    // 0, or 392, -392, 196, -196 and 0 across. An even count has no middle, so half a step is
    // added: four pals stand at -1.5, 1.5, -0.5 and 0.5. The square lowers the outer ones along
    // the hill, by 36 at place 2.
    const float place = static_cast<float>((i + 1) / 2) * (i % 2 ? -1.f : 1.f) + (count % 2 ? 0 : 0.5f);
    const auto record = everyone[everyone.size() - 1 - i];
    pals.push_back(Box().At(Anchor::Center, place * 196, -9 * place * place).With([record](Node& spot) {
      Character::CreateOnCanvas(record, record->acc, spot, 0.75f, /*isCentered=*/false);
    }));
  }
  const Widget hill = Image("rank/hill").At(Anchor::Top, 0, 124);
  return Box({hill, Box(pals).Bind(_crowd)}).At(Anchor::Center, 0, CrowdY);
}

void RankupPopup::Setup(int /*rank*/, int nextRank) {
  rankNumberText->SetText(std::to_string(nextRank));
  maxRankLabel->SetActive(nextRank >= DefineManager::MaxQorvRank);
}

Routine<> RankupPopup::StartFlow() {
  // The handle is kept so that HidePopup can stop the party from outside this routine.
  _party = StartRoutine(Celebrate());
  co_await _party;
}

Routine<> RankupPopup::Celebrate() {
  // The routine may start while the popup is still waiting on the stack, and the show must not
  // play unseen.
  co_await WaitUntil([this] { return isOpen(); });
  tween().Fade(*_canvasGroup, 1, 0.8f);
  co_await WaitSeconds(0.2f);
  Cheer();
  co_await WaitSeconds(0.6f);
  ShowRank();
  co_await WaitSeconds(1);
  fireworks->Play();
  co_await WaitSeconds(2);
  // The prompt comes up 3.8 seconds after opening, and only then is a tap waited for, so an
  // earlier one does not cut the party short.
  tapEffect->SetActive(true);
  tween().Scale(*tapEffect, 1.08f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  co_await WaitForTap(TouchPhase::Ended);
  // Awaited, so that the scene is gone from view before the popup closes.
  co_await tween().Fade(*_canvasGroup, 0, 0.5f);
  Close();
}

void RankupPopup::Cheer() {
  Mgr::Audio().PlaySound(AudioManager::cheerBig);
  for (float delay = 0; Node & pal : _crowd->children()) {
    const Tween hop = tween().AnchorPosY(pal, pal.anchoredPosition().y + 56, 0.26f);
    // The delay grows by 0.11 seconds a pal, from 0.11 for the first to 0.55 for the fifth, so the
    // hops run through the crowd as a wave.
    hop.SetDelay(delay += 0.11f).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
}

void RankupPopup::ShowRank() {
  Mgr::Audio().PlaySound("effect/showRank");
  tween().Fade(*rankCanvasGroup, 1, 0.5f);
  // The medal starts at 2.4 times its size and drops to 1, so this has to be set before the tween
  // begins.
  rankCanvasGroup->node().SetLocalScale(2.4f);
  tween().Scale(rankCanvasGroup->node(), 1, 0.6f).SetEase(Ease::OutBounce);
  // OutBounce first reaches its goal after 1/2.75 of its time, here about 0.22 seconds, so the
  // confetti bursts as the medal lands.
  tween().DelayedCall(0.22f, [this] { _confetti->Play(); });
}

void RankupPopup::OnFrame() {
  // The rays turn by 8 degrees a second, a full round in 45. The remainder is taken in double,
  // before the cast, so a long running time does not make the angle coarse.
  _rays->SetAngle(static_cast<float>(std::fmod(Time::now() * -8, 360)));
  // A rise in the particle count means that a new rocket or burst has appeared, so the sound
  // follows the picture. The count is stored each frame, also when it falls, or later bursts would
  // be measured against an old peak.
  if (fireworks->particleCount() > _numberOfParticles) Mgr::Audio().PlaySound("effect/fireworks", 0.6f);
  _numberOfParticles = fireworks->particleCount();
}

void RankupPopup::HidePopup() {
  // Stopped before the window goes, so that a popup hidden early does not go on with its sounds
  // and its wait for a tap.
  _party.Stop();
  PopUpWindowBase::HidePopup();
}
