/*
 * A saved flag keeps the party from being held twice on the same birthday: StartFlow sets it, and
 * CheckIfBirthday clears it on a different day. The gems are added and saved before the party
 * plays, so quitting halfway through costs the player nothing.
 */
#include "online/birthday/BirthdayFlow.h"

#include "core/save/SaveJournal.h"
#include "core/types/ServerClock.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/birthday/BirthdayCongratsPopup.h"
#include "pet/reward/RewardManager.h"
#include "store/ads/AdManager.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr int BirthdayGems = 300;

}  // namespace

bool BirthdayFlow::CheckIfBirthday() {
  const Birthday& birthday = Mgr::Save().user().birthday;
  // Without a birthday or a server date the flag stays as it is, since nothing shows that the day
  // is over.
  if (!birthday.isValid() || !ServerClock::hasFetched()) return false;
  const DateTime today = ServerClock::Now();
  if (today.month() == birthday.month && today.day() == birthday.day) return true;
  Mgr::Save().flag().SetFlagOff(FlagType::Birthday);
  return false;
}

Routine<> BirthdayFlow::StartFlow(Handle<Main> main) {
  if (!CheckIfBirthday() || Mgr::Save().flag().IsFlagOn(FlagType::Birthday)) co_return;
  const auto party = main->popupManager->AddStack<BirthdayCongratsPopup>();
  RewardManager::AddReward(RewardType::Gem, -1, BirthdayGems);
  Mgr::Save().flag().SetFlagOn(FlagType::Birthday);
  // In one step: a death between the two would have marked the gems as given and lost them.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Flag, SaveFile::Item});
  main->rewardManager->ShowRewardPopup(RewardType::Gem, -1, BirthdayGems, /*isPush=*/false);

  const auto open = Mgr::UI().Unlocked();
  co_await party->StartFlow();
  // The reward popup has to be gone too before the flow goes on.
  co_await main->popupManager->Emptied();
  Mgr::Ad().UseUpInterstitial();
}
