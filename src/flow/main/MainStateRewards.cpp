/*
 * Pays the player what the save data shows is still owed: affection rewards, the pieces of one
 * pack, and a bonus for time away. Affection rewards and pack pieces are added through
 * RewardManager and written to file before their popups appear, so quitting at a popup loses only
 * the popup. The return bonus is paid before its popup too, and may be paid once more after it.
 * The routines suspend while popups are open.
 */
#include "core/save/SaveJournal.h"
#include "core/types/ServerClock.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "pet/gift/AffectionRules.h"
#include "pet/reward/QorvLogic.h"
#include "pet/reward/RewardManager.h"
#include "pet/reward/popups/ReturnBonusGetPopup.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr int MaxStockedHearts = 8;
constexpr double ReturnBonusMinutes = 30;

/// Characters whose icon and frame are not in the affection tables.
struct AffectionExtra {
  int charaNumber, profileIconId, firstFrameId;
};

// Character 289, for example, gets icon 222 from level 4 on, and frame 11701 at the highest level.
constexpr AffectionExtra AffectionExtras[] = {{289, 222, 11701}, {290, 223, 11710}, {291, 224, 11719},
                                              {315, 248, 11935}, {316, 249, 11944}, {317, 250, 11953}};
constexpr int ExtraIconLevel = 4;

/// The pieces that a pack once failed to hand over, and what each is worth to whoever has it by now.
struct OwedPiece {
  int furnitureId, coins;
};

constexpr int HideAndSeekPackId = 317;
constexpr OwedPiece HideAndSeekPieces[] = {{3721, 30000}, {3722, 30000}, {3723, 100000}};

bool Owns(int furnitureId) {
  return Mgr::Save().item().sizeOfFurniture.Get(furnitureId) > 0;
}

bool OwnsAnyColor(int firstFrameId) {
  return std::ranges::any_of(std::views::iota(firstFrameId, firstFrameId + CharaFrameColors), Owns);
}

// Changes the save data in memory only; CheckReturnBonus writes it afterwards. The sum is cut at
// the player's maximum: 4 left and 3 healed under a maximum of 5 give 5.
void SetupHeartStamina(TimeSpan away) {
  int& stamina = Mgr::Save().inplay().heartStamina;
  stamina =
      std::min(Mgr::Save().play().passive.maxHeartStamina, stamina + QorvLogic::CalcHealedStaminaHeart(away));
}

void AddCoins(int coins) {
  RewardManager::AddReward(RewardType::Coin, -1, coins);
  Mgr::Save().Save(SaveFile::InPlay);
}

}  // namespace

Routine<> MainState::CheckAffectionOfAllCharacter() {
  // A local vector, because each co_await below can suspend for as long as a popup is open, and
  // the saved list may change meanwhile.
  const std::vector everybody = Mgr::Save().chara().allCharacters();
  for (const auto& chara : everybody) {
    while (chara->recLoveLv < chara->currentLoveLevel()) co_await PayAffectionLevel(chara);
    co_await PayAffectionExtras(chara);
  }
}

Routine<> MainState::PayAffectionLevel(std::shared_ptr<OneCharaData> chara) {
  // The level is raised first, so the reward belongs to the level now reached: with 2 paid and 4
  // current, the caller's loop pays for 3 and then for 4.
  const QorvReward reward =
      AffectionRules::ChooseReward(++chara->recLoveLv, chara->charaInfo()->number).ToReward();
  RewardManager::AddReward(reward);
  // In one step, so that a level is marked as paid exactly when it is.
  using enum SaveFile;
  SaveJournal::SaveTogether(Mgr::Save(), {Item, Flag, InPlay, Play, Chara});
  co_await Announce(reward);
}

Routine<> MainState::PayAffectionExtras(std::shared_ptr<OneCharaData> chara) {
  const auto extra =
      std::ranges::find(AffectionExtras, chara->charaInfo()->number, &AffectionExtra::charaNumber);
  if (extra == std::end(AffectionExtras)) co_return;
  // Both tests ask what is owned, not which level was just paid, so an extra that is still missing
  // is handed over on a later check. The frame counts as owned in any of its colours.
  if (chara->recLoveLv >= ExtraIconLevel && !Mgr::Save().flag().IsProfileIconUnlock(extra->profileIconId)) {
    const QorvReward icon(RewardType::ProfileIcon, extra->profileIconId, 1);
    RewardManager::AddReward(icon);
    Mgr::Save().Save(SaveFile::Flag);
    co_await Announce(icon);
  }
  if (chara->recLoveLv == DefineManager::MaxLoveLevel && !OwnsAnyColor(extra->firstFrameId)) {
    const QorvReward frame(RewardType::Furniture, extra->firstFrameId, 1);
    RewardManager::AddReward(frame);
    SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Item, SaveFile::Play});
    co_await Announce(frame);
  }
}

Routine<> MainState::Announce(QorvReward reward) {
  // Stays in scope until the popup closes, so that the player can dismiss it.
  const auto unlocked = Mgr::UI().ForceUnlocked();
  if (const auto popup = main().rewardManager->ShowRewardPopup(reward, /*isPush=*/true))
    co_await popup->Closed();
}

Routine<> MainState::RepairHideAndSeekPack() {
  SaveManager& save = Mgr::Save();
  if (save.flag().IsFlagOn(FlagType::Fix_HideAndSeekPack) || !save.item().IsShopItemBought(HideAndSeekPackId))
    co_return;
  std::vector<QorvReward> rewards;
  // With only 3721 owned, this gives 30000 coins, then pieces 3722 and 3723.
  for (const auto [furnitureId, coins] : HideAndSeekPieces) {
    rewards.push_back(Owns(furnitureId) ? QorvReward(RewardType::Coin, coins)
                                        : QorvReward(RewardType::Furniture, furnitureId, 1));
    RewardManager::AddReward(rewards.back());
  }
  save.flag().SetFlagOn(FlagType::Fix_HideAndSeekPack);
  // In one step: a death before the flag would hand the pieces out again.
  SaveJournal::SaveTogether(save, {SaveFile::Item, SaveFile::InPlay, SaveFile::Play, SaveFile::Flag});
  for (const QorvReward& reward : rewards) main().rewardManager->ShowRewardPopup(reward, /*isPush=*/false);
  const auto unlocked = Mgr::UI().ForceUnlocked();
  co_await main().popupManager->Emptied();
}

Routine<> MainState::CheckReturnBonus() {
  const DateTime now = ServerClock::Now();
  // A clock that was set back gives nothing, and takes nothing.
  const TimeSpan away =
      std::max(now - std::exchange(Mgr::Save().inplay().hasRewardReceivedTime, now), TimeSpan());
  SetupHeartStamina(away);
  data().main.stockedHeart = std::min(QorvLogic::CalcStockedHeart(away), MaxStockedHearts);
  // With two characters made, 45 minutes away earn the bonus and 29 do not.
  if (Mgr::Save().chara().totalMadeCharacterSize() >= 2 && away.totalMinutes() >= ReturnBonusMinutes) {
    co_await PayReturnBonus(away);
  } else {
    // The other branch writes InPlay through AddCoins; here the new time stamp and the stamina
    // still need it.
    Mgr::Save().Save(SaveFile::InPlay);
  }
}

/// The coins are saved together with the new time stamp, so quitting at the popup loses none.
Routine<> MainState::PayReturnBonus(TimeSpan away) {
  const auto [coins, hour] = QorvLogic::CalcReturnBonus(away, Mgr::Save().play(), Mgr::Save().chara());
  AddCoins(coins);
  const auto popup = main().popupManager->AddStack<ReturnBonusGetPopup>().Keep();
  popup->Setup(coins, hour);
  const auto unlocked = Mgr::UI().Unlocked();
  co_await main().popupManager->Emptied();
  // Read only after the popups are gone, hence Keep() above. The same sum is added again, so 500
  // coins become 1000 in all.
  if (popup->hasReceivedReward) AddCoins(coins);
  ui().upper->coinUI->Play(Mgr::Save().inplay().coin, 1, /*isIncrease=*/true);
}
