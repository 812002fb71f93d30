/*
 * Celebrates affection levels that have been reached but not yet rewarded. OnEventStart lights the
 * stage once, runs AffectionEventProcess for each milestone passed, then clears the flag and the
 * counter and restores the room. The level to reward comes from the character's recLoveLv, which
 * Grant raises by one, so the passes climb level by level. Grant chooses and saves the reward
 * before the talk, and the same reward then goes into the lines and the popup.
 */
#include "pet/gift/AffectionEvent.h"

#include "core/save/SaveJournal.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/View.h"
#include "engine/kit/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/sound/SoundSource.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/gift/AffectionRules.h"
#include "pet/gift/PresentEvent.h"
#include "pet/reward/RewardManager.h"
#include "pet/speech/MessageArea.h"
#include "pet/speech/MsgManager.h"
#include "pet/stage/StageEffects.h"
#include "room/RoomGeometry.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopUpWindowBase.h"

namespace {

constexpr float HeaderFadeOutSeconds = 0.4f;

ParticleSettings FallingConfetti() {
  return {.sprites = {"effect/confetti", "effect/confetti", "effect/heart", "effect/star"},
          .colors = {Theme::Pink, Theme::Sun, Theme::Mint, Theme::Sky, Theme::Violet, Theme::Heart},
          .burst = 40,
          .rate = 16,
          .loop = true,
          .area = {10, 3},
          .lifetime = {3, 4.5f},
          .speed = {1.5f, 4},
          .direction = {245, 295},
          .gravity = {0, -0.5f},
          .size = {0.25f, 0.45f},
          .angle = {0, 360},
          .spin = {-200, 200},
          .fadeIn = 0.05f};
}

}  // namespace

void AffectionEvent::OnCreated() {
  BuildSpotlight();
  BuildCanvas();
  _audioSource = node().Add<SoundSource>();
  _audioSource->clip = "music/affection";
  _audioSource->loop = true;
  _audioSource->volume = Mgr::Audio().musicVolume;
}

void AffectionEvent::BuildSpotlight() {
  // The beam and the confetti hang below this node, so switching it on or off shows or hides them
  // together.
  _spotlight = RoomGeometry::AddFacingChild(node(), "spotlight");
  _spotlight->SetActive(false);

  StageEffects::AddVeil(*_spotlight, Theme::Ink.WithAlpha(0.75f));
  _spotlight->AddChild("beam").Add<SpriteRenderer>("effect/spotlight", SortingLayer::Object,
                                                   StageEffects::LightOrder);

  Node& ceiling = _spotlight->AddChild("confetti");
  ceiling.SetLocalPosition({0, 8, 0});
  _confetti = ceiling.Add<ParticleSystem>(FallingConfetti());
  _confetti->SetSorting(SortingLayer::Effect, 0);
}

void AffectionEvent::BuildCanvas() {
  Node& canvas = node().AddChild("affectionCanvas");
  canvas.SetLayer(Layer::UI);
  canvas.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  kit::Label(Localize("affection_up_header"), 80)
      .Heavy()
      .Outlined(Theme::Sun)
      .OneLine()
      .Size(960, 130)
      .Fading(0)
      .Bind(_headerText)
      .Hidden()
      .Build(canvas);
}

Routine<> AffectionEvent::OnEventStart() {
  _spotlight->SetPosition(target().node().position());
  HideOthers();
  co_await PlayEffect();

  // Runs at least once: a counter of 3 gives three passes, and 0 still gives one.
  for (int left = std::max(PresentEvent::passedMilestoneCounter, 1); left > 0; --left)
    co_await AffectionEventProcess();
  // Cleared only after the last pass; while the flag is set, AccessoryEvent leads here again.
  data().present.passedMilestone = false;
  PresentEvent::passedMilestoneCounter = 0;

  co_await FinishEffect();
  ShowOthers();
  co_await ShowTipOnce(FlagType::NotifFirstAffectionLevelUp, "tips_affection_header",
                       "tips_affection_content");
  ReturnToFocus();
}

Routine<> AffectionEvent::PlayEffect() {
  AudioManager& audio = Mgr::Audio();
  // The room's music gets its full second to fade before the event's own track starts.
  audio.FadeOutMusic(1);
  co_await WaitSeconds(1);

  audio.PlaySound(AudioManager::switch1);
  _spotlight->SetActive(true);
  // This track has its own source, so it takes over the mute state of the music by hand.
  _audioSource->mute = audio.musicSource->mute;
  _audioSource->Play();
  Node& header = _headerText->node();
  header.SetPosition(actions().EffectTextPos());
  header.SetActive(true);
  header.SetLocalScale(0.5f);
  tween().Scale(header, 1, 0.5f).SetEase(Ease::OutBack);
  tween().Fade(*_headerText, 1, 0.5f);
  co_await WaitSeconds(0.1f);

  audio.PlaySound(AudioManager::cheerBig);
  _confetti->Play();
}

Routine<> AffectionEvent::FinishEffect() {
  _audioSource->FadeTo(0, 1);
  Mgr::Audio().FadeInMusic(3);
  tween().Fade(*_headerText, 0, HeaderFadeOutSeconds);
  _spotlight->SetActive(false);
  // One second covers both the 0.4-second header fade and the track's fade, so the header is
  // switched off only once it is invisible.
  co_await WaitSeconds(1);
  _headerText->node().SetActive(false);
}

Routine<> AffectionEvent::AffectionEventProcess() {
  const int level = target().data->recLoveLv + 1;
  // Past the top level nothing is left to earn, so a surplus pass ends here without talk or
  // reward.
  if (level > DefineManager::MaxLoveLevel) co_return;
  // Granted before the first line, so leaving during the talk doesn't lose the reward.
  const RewardColumns reward = Grant(level);

  MsgContext context = MakeContext(ContextType::AffectionEv);
  context.reward.emplace(reward.rewardType, reward.rewardId, 1);
  context.intValue = level;
  const SerifBase* delight = ChooseSerif1(level, context);
  target().Jump();
  co_await ShowMsgWith(context, target(), delight, Mgr::Msg().affectionNarration);

  tween().Fade(*_headerText, 0, HeaderFadeOutSeconds);
  // This call also switches the context to GiftToPlayer, so the level-up line has to be shown
  // before it.
  const SerifBase* offer = ChooseGiftToPlayerSerif(context);
  target().StartActionAnimation();
  co_await ShowMsgWith(context, target(), offer, nullptr);
  co_await ShowReward(reward);
}

/// In one step: the level counts as rewarded exactly when the reward is safe.
RewardColumns AffectionEvent::Grant(int level) {
  const RewardColumns reward = AffectionRules::ChooseReward(level, target().info->number);
  RewardManager::AddReward(reward.rewardType, reward.rewardId, reward.value);
  // Set before the save, so the new level is written together with its reward; if it stayed
  // unchanged, the next pass would grant the same level again.
  target().data->recLoveLv = level;
  using enum SaveFile;
  SaveJournal::SaveTogether(Mgr::Save(), {Item, Flag, InPlay, Play, Chara});
  return reward;
}

Routine<> AffectionEvent::ShowReward(RewardColumns reward) {
  const auto unlocked = Mgr::UI().Unlocked();
  const auto popup =
      main().rewardManager->ShowRewardPopup(reward.rewardType, reward.rewardId, reward.value, true);
  if (popup) co_await popup->Closed();
  ui().messageArea->Hide();
}

const SerifBase* AffectionEvent::ChooseSerif1(int level, MsgContext& context) {
  const auto candidates = Mgr::Msg().ChooseSerifCandidates(context);
  // Takes the first candidate of the tier: level 5 gives tier 1, so lines of tier 0 or 2 are
  // passed over. Without a match the result is null, and the caller hands on only the narration.
  const auto line = std::ranges::find(candidates, AffectionRules::LineTier(level), &SerifBase::level);
  if (line == candidates.end()) return nullptr;
  MsgManager::ChooseVorla(**line, context);
  return *line;
}

const SerifBase* AffectionEvent::ChooseGiftToPlayerSerif(MsgContext& context) {
  context.type = ContextType::GiftToPlayer;
  const auto candidates = Mgr::Msg().ChooseSerifCandidates(context);
  if (candidates.empty()) return nullptr;
  MsgManager::ChooseVorla(*candidates.front(), context);
  return candidates.front();
}
