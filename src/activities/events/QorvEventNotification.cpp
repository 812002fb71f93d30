/*
 * Decides on the way home whether the held event needs its opening, a replay of its news, or
 * nothing. CheckEventNotification asks IsAnnounced, then runs ShowEventNews for a new holding, or
 * ShowEventNewsOnly when an event link is waiting. The opening goes in a fixed order: news,
 * presents and reset in memory, one joint save, popups, then the mission tabs. The holding's flag,
 * set by HandOutStart, is what stops the opening from running twice.
 */
#include "activities/events/QorvEventNotification.h"

#include "activities/events/CandyFukidashiGenerator.h"
#include "activities/events/QorvEventManager.h"
#include "activities/mission/MissionInnerPanelUI.h"
#include "activities/mission/MissionManager.h"
#include "activities/mission/MissionMenuPanelUI.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/device/DynamicLinkReceiver.h"
#include "flow/main/Main.h"
#include "flow/main/TipsManager.h"
#include "flow/version/VersionManager.h"
#include "online/news/NewsManager.h"
#include "online/news/NewsPopups.h"
#include "pet/reward/RewardManager.h"
#include "store/ads/AdManager.h"
#include "ui/popup/PopupManager.h"

namespace QorvEventNotification {

namespace {

/// Ids of -1 are empty slots.
std::vector<int> Filled(const std::vector<int>& ids) {
  std::vector<int> filled;
  std::ranges::copy_if(ids, std::back_inserter(filled), [](int id) { return id != -1; });
  return filled;
}

bool IsEventLink(const DynamicLinkReceiver::LinkEvent& link) {
  return link.linkType == DynamicLinkReceiver::LinkType::Event;
}

/// The event's missions, listed before the fresh start, are listed again from the progress as it is now.
void RefreshEventMissionTabs(Main& main) {
  // The manager and both tabs may be absent, so each is refreshed only if it is there.
  if (main.missionManager && main.missionManager->eventMissionManager)
    main.missionManager->eventMissionManager->UpdateCurrentOtherEventMissions();
  const Handle<MissionMenuPanelUI> missions = Scenes::Find<MissionMenuPanelUI>();
  if (!missions) return;
  if (const Handle<MissionEventInnerPanelUI> tab = missions->eventMissionInnerPanelUI()) tab->UpdateUI();
  if (const Handle<OtherEventMissionInnerPanelUI> tab = missions->otherEventMissionInnerPanelUI())
    tab->UpdateUI();
}

void UseUpTheRest(Main& main) {
  main.tipsManager->UseUp();
  Mgr::Ad().UseUpInterstitial();
}

}  // namespace

// A flag name of `x` and a start of `S` give `x@S`. IsAnnounced builds its older names in the same
// form, so the two must change together.
std::string HoldingFlag(const QorvEventInfo& event, const EventHoldInfo* hold) {
  if (!hold) return event.receivedFlagStr;
  return fmt::format("{}@{}", event.receivedFlagStr, hold->startDateStr);
}

bool IsAnnounced(FlagData& flags, const QorvEventInfo& event, const EventHoldInfo* hold,
                 const std::vector<std::string>& joinedStarts) {
  const std::string flag = HoldingFlag(event, hold);
  if (flags.IsStrFlagOn(flag)) return true;
  // Without a schedule row the flag is already the bare name, so there is no older flag to move.
  if (flag == event.receivedFlagStr) return false;
  // The flag of a row that this holding took in, or of a save from before flags named the holding, moves to
  // the holding's own flag.
  std::vector<std::string> older{event.receivedFlagStr};
  for (const std::string& start : joinedStarts)
    older.push_back(fmt::format("{}@{}", event.receivedFlagStr, start));
  const auto on =
      std::ranges::find_if(older, [&](const std::string& name) { return flags.IsStrFlagOn(name); });
  if (on == older.end()) return false;
  // The old flag is switched off as the new one goes on. Left on, the bare name would also mark
  // the event's next holding as announced.
  flags.SetStrFlag(*on, false);
  flags.SetStrFlag(flag, true);
  return true;
}

Routine<> CheckEventNotification(Handle<Main> main) {
  const QorvEventInfo* event = Mgr::Event().current();
  if (!Mgr::Event().isAnyEventHeld() || !event) co_return;
  main->candyGenerator->Setup(*event);
  DynamicLinkReceiver& links = Mgr::DynamicLink();
  const EventHoldInfo* hold = Mgr::Event().currentHoldInfo();
  // Must be read before IsAnnounced, which may switch this very flag on. Off before and announced
  // after means that a flag was moved, and that is the case that needs saving.
  const bool wasOld = !Mgr::Save().flag().IsStrFlagOn(HoldingFlag(*event, hold));
  const bool announced = IsAnnounced(Mgr::Save().flag(), *event, hold, Mgr::Event().joinedStarts());
  if (wasOld && announced) Mgr::Save().Save(SaveFile::Flag);
  if (!announced) {
    co_await ShowEventNews(main, *event);
    links.RemoveEventLinkEvents();
    co_return;
  }
  const auto link = std::ranges::find_if(links.links, IsEventLink);
  if (link == links.links.end()) co_return;
  // An index is kept because the list may change during the wait, which could invalidate an
  // iterator. The size is checked again before erasing.
  const size_t at = link - links.links.begin();
  co_await ShowEventNewsOnly(main, *event);
  if (at < links.links.size()) links.links.erase(links.links.begin() + static_cast<ptrdiff_t>(at));
}

void HandOutStart(const QorvEventInfo& event, const EventHoldInfo* hold) {
  for (const int vorla : Filled(event.rewardQorvIds)) RewardManager::AddReward(RewardType::Vorla, vorla, 0);
  for (const int piece : Filled(event.rewardFurIds))
    RewardManager::AddReward(RewardType::Furniture, piece, 1);
  if (event.rewardTicketValue > 0)
    RewardManager::AddReward(RewardType::EventTicket, event.eventId, event.rewardTicketValue);
  SaveManager& save = Mgr::Save();
  for (const int pack : Filled(event.shopPackIds)) save.item().SellShopItem(pack);
  // Candies and mission progress left from an earlier holding of the same event are wiped here, so
  // this must run once per holding.
  save.play().mission.SetSizeOfCandies(event.eventId, 0);
  save.play().mission.ClearEventMissionProgress();
  save.flag().SetStrFlag(HoldingFlag(event, hold), true);
  save.cached().ClearEventData();
}

// The event is taken by value, so the routine's copy stays valid over its waits.
Routine<> ShowEventNews(Handle<Main> main, QorvEventInfo event) {
  UseUpTheRest(*main);
  if (const QorvNews* news = Mgr::News().GetEventNews(event.eventId)) {
    // The news window shows it only when it asks to be shown and is unread.
    const auto unlocked = Mgr::UI().Unlocked();
    co_await NewsPopupManager::Of(*main).CheckAndShowNewsPopup(*news);
  }
  // Runs after the news has closed. If the game quits while the news is open, the flag is still
  // off and the next check starts the opening again.
  HandOutStart(event, Mgr::Event().currentHoldInfo());
  // The presents and the fresh start are kept with the flag, in one piece.
  using enum SaveFile;
  SaveJournal::SaveTogether(Mgr::Save(), {InPlay, Item, Cached, Play, Flag});

  // The presents are already saved, so the popups just show them, and quitting here loses none.
  // They are all created first and then awaited in turn.
  std::vector<Handle<PopUpWindowBase>> popups;
  for (const int piece : Filled(event.rewardFurIds))
    popups.push_back(main->rewardManager->ShowFurnitureGetPopup(piece, false));
  if (const std::vector<int> vorlas = Filled(event.rewardQorvIds); !vorlas.empty())
    popups.push_back(main->rewardManager->ShowVorlaUnlockPopup(vorlas, false));
  if (event.rewardTicketValue > 0) {
    if (const RewardInfo* row = Defines().rewardTable.FindAny(RewardType::EventTicket, event.eventId))
      popups.push_back(
          main->rewardManager->ShowEventTicketGetPopup(*row, event.eventId, event.rewardTicketValue, false));
  }
  {
    const auto unlocked = Mgr::UI().Unlocked();
    // A handle that is empty, or whose popup is already gone, is skipped.
    for (const Handle<PopUpWindowBase>& popup : popups)
      if (popup) co_await popup->Closed();
  }
  RefreshEventMissionTabs(*main);
}

Routine<> ShowEventNewsOnly(Handle<Main> main, QorvEventInfo event) {
  UseUpTheRest(*main);
  const QorvNews* news = Mgr::News().GetEventNews(event.eventId);
  // With no news fit for this version nothing is shown, but the caller still removes the link.
  if (!news || !news->isValid(Mgr::Version().currentVersion())) co_return;
  const auto unlocked = Mgr::UI().Unlocked();
  co_await NewsPopupManager::Of(*main).ShowAndWaitNewsPopup(*news);
}

}  // namespace QorvEventNotification
