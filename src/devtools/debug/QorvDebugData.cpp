/*
 * Edits the timers and the save data that the game holds in memory, then brings the room's display
 * up to date where a room stands. Some commands write their save file at once, others leave the
 * change in memory for a later save. The two that restart the game, ResetTotal and ChangeLanguage,
 * ask CanRestart first and close the menu before they leave the scene.
 */
#include "devtools/debug/QorvDebug.h"

#include "activities/events/QorvEventManager.h"
#include "activities/events/QorvEventNotification.h"
#include "core/save/QorvPrefs.h"
#include "core/save/SaveJournal.h"
#include "devtools/debug/DebugScene.h"
#include "engine/scene/Time.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "online/server/ServerManager.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/TopButtonGroup.h"
#include "ui/menu/MainMenu.h"

namespace devtools {

namespace {

constexpr int DebugCoins = 9'999'900;
constexpr int GemMax = 999'999;
constexpr int RoomyPassive = 50;

// Holds every flag that WhyNot asks for, so after UnlockedAll no state is refused for a locked
// menu. A new menu state there needs its flag here as well.
constexpr FlagType MenuUnlocks[] = {
    FlagType::UnlockedCamera,    FlagType::UnlockedConfig,   FlagType::UnlockedDictionary,
    FlagType::UnlockedLayout,    FlagType::UnlockedShopping, FlagType::UnlockedSkill,
    FlagType::UnlockedFurniture, FlagType::UnlockedItem,     FlagType::UnlockedList,
    FlagType::UnlockedMission,   FlagType::UnlockedPack,     FlagType::UnlockedShop,
    FlagType::UnlockedTraining,  FlagType::UnlockedFortune,  FlagType::UnlockedFriend,
    FlagType::UnlockedNews};

}  // namespace

// The timers and the save data.

void QorvDebug::Fasten() {
  // Toggles between fast and normal: 1 becomes 10, and 10 goes back to 1. The margin keeps a scale
  // that is 1 but for rounding from counting as fast. A scale of 0 stays 0, as it is only
  // multiplied.
  Time::scale = Time::scale > 1.001f ? 1 : Time::scale * 10;
  Tell(fmt::format("time scale {}", Time::scale));
}

void QorvDebug::FastenShopping() {
  // A finish date just ahead lets the errand end through the game's own timer.
  Mgr::Save().play().shopping.finishDate = Clock::Now().AddSeconds(1);
  Mgr::Save().Save(SaveFile::Play);
}

void QorvDebug::FastenShoppingSoon() {
  // Five seconds leave time to close the menu and watch the errand end. Nothing is written to the
  // file here.
  Mgr::Save().play().shopping.finishDate = Clock::Now().AddSeconds(5);
}

void QorvDebug::FastenSkill() {
  // Takes the server's time, where the errand's date above takes the local clock.
  Mgr::Save().item().skillReuseDate = Mgr::Server().Now();
  Mgr::Save().Save(SaveFile::Item);
}

void QorvDebug::FastenDaily() {
  DateTime& last = Mgr::Save().play().dailyBonus.lastReceiveDate;
  // Counts back from the stored date, not from today: two presses move it two days.
  last = last.AddDays(-1);
  Mgr::Save().Save(SaveFile::Play);
}

void QorvDebug::AddBuffSeconds() {
  std::array<int, 4>& left = Mgr::Save().item().bufLeftSecs;
  // Adds to what is left, so two presses from zero give 6, 12, 12 and an untouched fourth entry.
  left[0] += 3;
  left[1] += 6;
  left[2] += 6;
  // The seconds are added in any state, but the buff mode is checked at once only while the room
  // is in its main state.
  if (const Handle<MainState> state = Scenes::Find<MainState>();
      state && main() && main()->stateManager->currentStateType() == StateType::Main) {
    state->CheckBufMode();
  }
}

// The save data.

void QorvDebug::MakeDebugData() {
  SaveManager& save = Mgr::Save();
  save.inplay().coin = DebugCoins;
  save.item().SetGem(GemMax);
  save.play().shopping.finishDate = Clock::Now().AddSeconds(1);
  // The date and the gems belong to different files, so both are named.
  SaveJournal::SaveTogether(save, {SaveFile::Play, SaveFile::Item});
  RefreshHeader();
}

void QorvDebug::RefreshHeader() {
  // The commands work without a room too; then there is no header to redraw.
  if (!main() || !main()->ui) return;
  SaveManager& save = Mgr::Save();
  main()->ui->upper->UpdateUI(save.play(), save.inplay(), save.item());
}

void QorvDebug::ResetAnyEventData() {
  const QorvEventInfo* event = Mgr::Event().current();
  if (!event || !main()) return Tell("no event is held");
  debug->Close();
  StartRoutine(QorvEventNotification::ShowEventNews(main(), *event));
}

void QorvDebug::UnlockAllFur() {
  SaveManager& save = Mgr::Save();
  for (const FurnitureInfo& furniture : Defines().furniture.infoTable) {
    // The flag data and the item data each keep a record of furniture, so both are changed for
    // each piece. Neither is written to a file here.
    save.flag().UnlockFurniture(furniture.id);
    save.item().AddFurniture(furniture.id);
  }
}

void QorvDebug::PowerUP() {
  PlayData& play = Mgr::Save().play();
  play.rankData.qorvRank = DefineManager::MaxQorvRank;
  play.passive.maxSizeOfBox = play.passive.maxSizeOfPlaces = play.passive.maxSizeOfRoom = RoomyPassive;
  Mgr::Save().Save(SaveFile::Play);
  RefreshHeader();
}

void QorvDebug::SetQorvGuagePerTap(int qorvGaugePerTap) {
  // Guards direct callers as well as the popup: 0 or a negative number is told and changes
  // nothing, while 1 is accepted.
  if (qorvGaugePerTap <= 0)
    return Tell(fmt::format("SetQorvGuagePerTap needs a whole number above 0, not {}", qorvGaugePerTap));
  Mgr::Save().play().passive.qorvGuagePerTap = qorvGaugePerTap;
  Mgr::Save().Save(SaveFile::Play);
}

void QorvDebug::UnlockedAll() {
  SaveManager& save = Mgr::Save();
  for (const FlagType flag : MenuUnlocks) save.flag().SetFlagOn(flag);
  // Saved before the room is looked for, so the unlocks are kept even when there are no buttons to
  // refresh.
  save.Save(SaveFile::Flag);
  if (!main() || !main()->ui) return;
  main()->ui->topButton->UpdateUI(save.play(), save.cached(), save.item(), save.flag());
  main()->menuUI().UpdateUI(save.flag());
}

// Tells the reason itself, so a caller only has to return on false.
bool QorvDebug::CanRestart() {
  // A restart in the middle of another state's flow would leave that flow's room half torn down.
  const bool isQuiet = main() && main()->stateManager->currentStateType() == StateType::Main &&
                       !main()->stateManager->isChanging() && !Mgr::UI().isEvent;
  if (!isQuiet) Tell("a restart waits for the room's main state");
  return isQuiet;
}

void QorvDebug::ResetTotal() {
  if (!CanRestart()) return;
  // Closing comes first because it gives back the menu's own tap lock; UnlockAll then clears those
  // that other flows still hold, since the scene load would end them.
  debug->Close();
  SaveManager& save = Mgr::Save();
  save.InitAllData();
  save.SaveAllData();
  Mgr::GS().UnlockAll();
  Scenes::Load("transmit", Scenes::Mode::Single);
}

void QorvDebug::ResetSugorokuAndBalloon() {
  SaveManager& save = Mgr::Save();
  save.play().mission.Initialize();
  save.play().sugoroku.Initialize();
  save.flag().ResetSugorokuFlags();
  // Removes only the dice card of the current event, by its id.
  save.item().RemoveDiceCard(Mgr::Event().currentEventId());
  SaveJournal::SaveTogether(save, {SaveFile::Play, SaveFile::Flag, SaveFile::Item});
}

void QorvDebug::ChangeLanguage() {
  if (!CanRestart()) return;
  // Japanese switches to English, and any other language to Japanese, so from a third language the
  // first press gives Japanese and the second English.
  const std::string next = Mgr::Local().usingLangCode() == "ja" ? "en" : "ja";
  QorvPrefs::SetLandCode(next);
  // Written before the reboot, so that the choice is stored by the time the game starts again.
  Mgr::Save().Save(SaveFile::Cached);
  debug->Close();
  TransmitScene::RebootApp();
}

}  // namespace devtools
