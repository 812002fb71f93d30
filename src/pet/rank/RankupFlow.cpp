/*
 * Decides between a rank-up and a plain gift of vorlas, then brings the server up to date.
 * StartFlow picks the vorlas, and RankUp or PresentVorlas grants and saves them before showing
 * popups. ServerSync follows once the popups are closed, and the rank-up is reported after it. The
 * routines share the save data, so the order of changing, saving and showing matters throughout.
 */
#include "pet/rank/RankupFlow.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "engine/draw/Renderer.h"
#include "flow/Mgr.h"
#include "flow/input/UIManager.h"
#include "flow/main/Main.h"
#include "online/server/ServerManager.h"
#include "pet/rank/LevelManager.h"
#include "pet/rank/RankupPopup.h"
#include "pet/reward/RewardManager.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/analytics/QorvRankAnalytics.h"
#include "ui/canvas/UICanvas.h"
#include "ui/chara/CharaCardUI.h"
#include "ui/header/CurrencyUI.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/ConnectingUI.h"

namespace RankupFlow {
namespace {

using Vorlas = std::vector<const Vorla*>;

constexpr size_t VorlasPerPet = 3;

void Grant(const Vorlas& vorlas) {
  for (const Vorla* vorla : vorlas) RewardManager::AddReward(RewardType::Vorla, vorla->vorlaId, 1);
}

// The caller holds the interface locked, which would leave the popups out of reach. The scope
// unlocks it until the stack is empty and ends with the routine.
Routine<> LetPlayerClosePopups(Handle<Main> main) {
  const auto unlocked = Mgr::UI().Unlocked();
  co_await main->popupManager->Emptied();
}

Routine<> PresentVorlas(Handle<Main> main, Vorlas vorlas) {
  Grant(vorlas);
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Flag, SaveFile::State});
  main->rewardManager->ShowVorlaUnlockPopup(vorlas, false);
  co_await LetPlayerClosePopups(main);
}

// Only shows what RankUp has already granted and saved. The party goes on the stack before the
// unlock popups, and for a new rank of 5 it is set up with 4 and 5.
Routine<> Celebrate(Handle<Main> main, int rank, std::vector<const FurnitureInfo*> furniture, Vorlas vorlas) {
  const Handle<RankupPopup> party = main->popupManager->AddStack<RankupPopup>();
  party->Setup(rank - 1, rank);
  main->rewardManager->ShowFurnitureUnlockPopup(furniture, false);
  main->rewardManager->ShowVorlaUnlockPopup(vorlas, false);
  // Runs as the party's own routine and is not awaited; the end of the celebration is seen by the
  // popup stack running empty.
  party->StartRoutine(party->StartFlow());
  co_await LetPlayerClosePopups(main);
  // Only the last rank has the notice below, which is pushed once the other popups are gone and so
  // needs a second wait.
  if (rank < DefineManager::MaxQorvRank) co_return;

  Mgr::Audio().PlaySound(AudioManager::decisionPop);
  NotificationPopup::Push(*main->popupManager, "congrats", "notif_rank_max", "icon/crown");
  co_await LetPlayerClosePopups(main);
}

// The rank is raised first, because the furniture and the count of meals left depend on the new
// one.
Routine<> RankUp(Handle<Main> main, Vorlas vorlas) {
  SaveManager& save = Mgr::Save();
  const int rank = RaiseRank(save.play().rankData);
  main->ui->upper->rankUI->UpdateUI(rank);
  // A new rank can ask more meals of the newborn.
  main->ui->charaCard->UpdateEvolveCountUI(main->currentLeftEvolveQorvCount());
  // Must be listed before the rewards are added, since pieces that are already unlocked are left
  // out and the popup would have nothing to show.
  const auto furniture = GetUnlockedFurnitureInfo(rank, save.flag());
  for (const FurnitureInfo* piece : furniture)
    RewardManager::AddReward(RewardType::FurnitureUnlock, piece->id, 1);
  Grant(vorlas);
  SaveJournal::SaveTogether(
      save, {SaveFile::Flag, SaveFile::Play, SaveFile::Item, SaveFile::InPlay, SaveFile::State});
  co_await Celebrate(main, rank, furniture, vorlas);
}

void ReportRankUp() {
  Mgr::Analytics().OnQorvRankUp(Mgr::Save());
  Mgr::RankAnalytics().OnRankUp(Mgr::Save().play());
  Mgr::Ad().UseUpInterstitial();
}

// Tells the server how many paid gems were used since the last successful sync. With none used, no
// request is made.
Routine<> SyncPaidGems() {
  const int used = Mgr::Save().item().usedPayGem();
  if (used <= 0) co_return;
  const auto answer = co_await Mgr::Server().UsePayGem(used);
  // The count of used gems stays as it is after an error, so the next sync sends it again.
  if (answer.isError) co_return Log::Error("有料ジェムの同期に失敗: {}", answer.errorName());

  ItemData& item = Mgr::Save().item();
  item.OnUsedPayGemSynchronized();
  Mgr::Save().Save(SaveFile::Item);
  // Compared only after the local count has been settled. A difference is logged and the local
  // balance is kept.
  if (item.paygem() != answer.content.balance)
    Log::Error("サーバーとクライアントでの有料ジェムが異なる: {} != {}", answer.content.balance,
               item.paygem());
}

// If the lists cannot be fetched, the follower count saved earlier stays.
Routine<> SyncFollowers() {
  CachedFriendList& friends = Mgr::Server().friendList;
  if (!co_await friends.CacheBothList()) co_return;
  Mgr::Save().user().follower = static_cast<int>(friends.followerUsers.size());
  Mgr::Save().Save(SaveFile::User);
}

}  // namespace

// Asks the same question as StartFlow, so the pictures are read only when the party will need
// them.
void PrepareAhead() {
  if (!IsRankUpDue(Mgr::Save().play().rankData)) return;
  for (const char* picture : {"rank/hill", "rank/medal"}) Renderer::ReadAhead(Sprite(picture));
}

Routine<> StartFlow(Handle<Main> main) {
  const Vorlas vorlas = SampleUnlockedVorlaSet();
  // Kept in a variable because RankUp changes the rank data, and the answer is needed again after
  // the sync.
  const bool isRankUp = IsRankUpDue(Mgr::Save().play().rankData);
  if (isRankUp) {
    // A rank-up grants the vorlas itself, so the branch for vorlas alone is left for the other
    // newborns. With neither, the flow goes straight to the sync.
    co_await RankUp(main, vorlas);
  } else if (!vorlas.empty()) {
    co_await PresentVorlas(main, vorlas);
  }
  co_await ServerSync();
  if (isRankUp) ReportRankUp();
  if (Mgr::Server().isLoggedIn()) Mgr::Server().UpdateStatistics(Mgr::Server().CurrentStatistics());
}

Routine<> ServerSync() {
  Mgr::UI().connecting->Show();
  co_await SyncPaidGems();
  co_await Mgr::Server().UpdateUserData(Mgr::Save());
  // The followers are fetched only once the player has unlocked friends.
  if (Mgr::Save().flag().IsFlagOn(FlagType::UnlockedFriend)) co_await SyncFollowers();
  co_await Mgr::Server().FetchStatistic();
  Mgr::UI().connecting->Hide();
}

// At the highest rank this is false whatever is left over, which keeps the rank from rising past
// it.
bool IsRankUpDue(const RankData& rank) {
  return rank.qorvRank < DefineManager::MaxQorvRank && rank.leftover() < 1;
}

int RaiseRank(RankData& rank) {
  ++rank.qorvRank;
  // The condition is that of the rank after the new one, and its row must exist, as the pointer is
  // dereferenced. When the next rank is the last, the former condition stays in place.
  if (rank.nextRank() < DefineManager::MaxQorvRank)
    rank.SetCondition(*LevelManager::GetRankCond(rank.nextRank()));
  return rank.qorvRank;
}

// The rank has to match exactly, so pieces belonging to lower ranks are not made up for here.
std::vector<const FurnitureInfo*> GetUnlockedFurnitureInfo(int newRank, const FlagData& flags) {
  return Defines().furniture.infoTable.Where([&](const FurnitureInfo& piece) {
    return piece.unlockType == UnlockType::QorvRank && piece.unlockValue == newRank &&
           !flags.IsFurnitureUnlock(piece.id);
  });
}

std::vector<const Vorla*> SampleUnlockedVorlaSet() {
  Vorlas locked = Defines().vorlaTable.validRows();
  // Hooks are left out even while locked, so they cannot come as a gift.
  std::erase_if(locked, [](const Vorla* vorla) {
    return vorla->unlockType == QorvUnlockType::Hook ||
           SaveManager::Instance().flag().IsVorlaUnlock(vorla->vorlaId);
  });
  Random::Shuffle(locked);
  // Cutting after the shuffle makes the choice random without repeats. The minimum keeps resize
  // from padding a short list with null pointers: 2 locked vorlas give 2, none give an empty list.
  locked.resize(std::min(locked.size(), VorlasPerPet));
  return locked;
}

}  // namespace RankupFlow
