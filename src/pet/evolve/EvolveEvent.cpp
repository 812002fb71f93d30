/*
 * Plays an evolution in the room as one chain of coroutines: darkening, transformation,
 * introduction and, from Shishun on, the phase note. The pet's record already has its new form
 * when this starts, while the figure keeps the old one until ReplaceFigure swaps it behind a white
 * flash. Each step is awaited before the next, and the veil made in Stir stays until Introduce
 * fades it. At the end the staging data is cleared, a resume point is saved and the next state is
 * entered.
 */
#include "pet/evolve/EvolveEvent.h"

#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/evolve/EvolveEffect.h"
#include "pet/evolve/PhaseNoteUI.h"
#include "pet/speech/MessageArea.h"
#include "pet/speech/SerifWindow.h"
#include "pet/stage/StageEffects.h"
#include "room/camera/DraggableCamera.h"
#include "room/world/Effect.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/canvas/UICanvas.h"
#include "ui/widget/ParamTypeUI.h"

using namespace StageEffects;

namespace {

/// From a character's feet to about its middle.
constexpr Vec3 ToMiddle{0, 1.2f, 0};

}  // namespace

Routine<> EvolveEvent::OnEventStart() {
  // The figure is replaced during Transform, so the old name has to be read before it.
  const std::string oldName = figure().CharaName();
  co_await Stir();
  co_await Transform();
  co_await Introduce(oldName);
  if (pet()->phaseType() >= Phase::Shishun) co_await ShowPhaseNote();
  OnEvolveEnd();
}

Routine<> EvolveEvent::Stir() {
  _shadow = AddVeil(node(), Theme::Ink.WithAlpha(0));
  ui().messageArea->Show();
  ui().messageText->Hide();
  Mgr::Audio().StopGameMusic();
  co_await WaitSeconds(0.3f);

  tween().Fade(*_shadow, 0.75f, 0.5f);
  ui().messageArea->ShowText(Localize("evolve_what_msg"), /*showEndMark=*/false);
  co_await WaitSeconds(0.5f);
}

Routine<> EvolveEvent::Transform() {
  // Taken once from the old figure. The new one is put on the same spot, so the rays fit it too.
  const Vec3 middle = figure().node().position() + ToMiddle;
  figure().StartEvolveAnimation();
  AddShower(node(), GatheringRings(), middle).Play();
  AddShower(node(), RisingSparks(), middle).Play();
  Mgr::Audio().PlaySound("effect/evolve_gather");
  // Together with the 0.2 seconds of the flash this makes 3 seconds, the length of the evolve
  // animation. The screen is fully white just as the old form ends as a white shape.
  co_await WaitSeconds(2.8f);

  const Handle<SpriteRenderer> flash = AddVeil(node(), Theme::Paper.WithAlpha(0), SortingLayer::Effect, 1);
  co_await tween().Fade(*flash, 1, 0.2f);
  // Not awaited: the flash clears while the effect starts and the new figure jumps.
  tween().Fade(*flash, 0, 0.5f).SetEase(Ease::OutCubic);
  main().effect->evolve->Play(middle, AxisColor(Param(pet()->charaInfo()->type).SortIndex().front()));
  Mgr::Audio().PlaySound(AudioManager::evolve);
  ReplaceFigure();
  figure().Jump();
  co_await WaitSeconds(1);
}

void EvolveEvent::ReplaceFigure() {
  // Position and accessories are read first, because the next steps remove the figure they come
  // from.
  const Vec3 position = figure().node().position();
  const std::vector<const AccessoryInfo*> worn = figure().tryingAccInfo->GetAllAttachedAccs();

  characters().RemoveWanderCharacter(pet()->idx);
  // It comes without accessories, so that its slots are free for those the old form wore.
  characters().CreateAndAddWanderCharacter(pet(), /*attachAcc=*/false)->node().SetPosition(position);
  for (const AccessoryInfo* accessory : worn) {
    // Whatever the new form cannot wear, or finds no free slot for, is left off.
    if (figure().CanAttach(*accessory)) figure().AttachAccessory(accessory->giftId);
  }
  // The camera was aimed at the node that has just been removed.
  main().draggableCamera->Focus(figure().node());
}

Routine<> EvolveEvent::Introduce(std::string oldName) {
  // The pet's new name is read out before the phase note, whose scenery is read meanwhile.
  if (pet()->phaseType() >= Phase::Shishun) PhaseNoteUI::ReadAhead();
  // A lesson in progress brings its own music. At Sotsugyo without a lesson no music is started
  // here.
  if (const auto lesson = stateManager().currentTState()) {
    Mgr::Audio().PlayMusic(lesson->music);
  } else if (pet()->phaseType() != Phase::Sotsugyo) {
    Mgr::Audio().PlayCurrentPhaseMusic();
  }
  Mgr::Audio().PlaySound(AudioManager::cheerBig);
  ui().charaCard->UpdateUI(main());
  const CharaInfo& info = *pet()->charaInfo();
  const Handle<SerifWindow> bubble = main().ShowSerif(figure(), info.evolveSerif());
  // The old name is escaped so that it is shown as plain text and cannot act as markup.
  co_await Narrate(Localize("evolve_evolved_msg", RichText::Escape(oldName), info.defaultName()));

  main().effect->evolve->Stop();
  tween().Fade(*_shadow, 0, 0.6f);
  bubble->Hide();
  ui().messageArea->Hide();
  // Gives the rays and the glow their full second to fade before the next step.
  co_await WaitSeconds(1);
}

Routine<> EvolveEvent::ShowPhaseNote() {
  const Handle<PhaseNoteUI> note = node().AddChild("phaseNote").Add<PhaseNoteUI>();
  note->SetScreenCamera(main().uiCamera);
  note->SetPassenger(pet(), figure().tryingAccInfo);
  co_await note->Show(pet()->phaseType());
  note->node().Destroy();
}

void EvolveEvent::OnEvolveEnd() {
  Mgr::UI().isEvent = false;
  const Phase phase = pet()->phaseType();
  // The hand-over runs before ChangeState, so the data is cleared and the resume point saved by
  // the time the next state begins.
  stateManager().ChangeState(phase == Phase::Sotsugyo ? HandOverToGraduation() : HandOverToRoom());
  Mgr::Analytics().OnEvolve(Mgr::Save().play().rankData.qorvRank, phase);
}

StateType EvolveEvent::HandOverToGraduation() {
  // Copied before the next line clears the evolution data.
  data().graduate.isNew = data().evolve.isNew;
  data().evolve.Init();
  // The graduation opens on the room, which the evolution kept out of sight.
  main().ReadRoomAhead();
  SaveResumePoint(StateType::Graduate);
  return StateType::Graduate;
}

StateType EvolveEvent::HandOverToRoom() {
  data().evolve.Init();
  main().OnEventEnd();
  SaveResumePoint(StateType::Main);

  FlagData& flags = Mgr::Save().flag();
  // The tutorial follows only the first evolution. The flags are saved before it starts, so it is
  // not offered again after a restart.
  if (flags.IsFlagOn(FlagType::ViewFirstEvolve)) return StateType::Main;
  flags.SetFlagOn(FlagType::ViewFirstEvolve);
  flags.SetFlagOn(FlagType::UnlockedDictionary);
  Mgr::Save().Save(SaveFile::Flag);
  data().tutorial.currentType = TutorialType::FirstEvolve;
  return StateType::Tutorial;
}
