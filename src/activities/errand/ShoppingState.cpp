/*
 * Reads out the diary of a finished errand and hands over its finds. OnEnter clears the room,
 * draws the diary from the saved errand and leaves the result screen to play it; that screen's
 * buttons call back into this state. Receiving sums the same diary, pays and saves it, shows the
 * finds in popups and, once those are closed, returns to the main state. The errand stays in the
 * save until it is paid or its pal proves to be gone.
 */
#include "activities/errand/ShoppingState.h"

#include "activities/FullScreenRoom.h"
#include "activities/errand/ShoppingResultUI.h"
#include "core/save/SaveJournal.h"
#include "core/types/ErrandLength.h"
#include "engine/draw/Canvas.h"
#include "flow/Mgr.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "pet/reward/RewardManager.h"
#include "room/Room.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"

void ShoppingState::OnCreated() {
  Node& screen = node().AddChild("errandScreen");
  screen.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  resultUI = screen.AddChild("errandDiary").Add<ShoppingResultUI>();
  resultUI->onReceive = [this] { OnReceiveBtn(); };
  resultUI->onSkip = [this] { OnSkipButton(); };
}

Routine<> ShoppingState::OnEnter() {
  // Comes before the early returns, because OnExit restores the room however OnEnter ended.
  FullScreenRoom::Clear(main());
  resultUI->SetBottomArea(menuUI().bottomAreaHeight());
  ShoppingData& errand = Mgr::Save().play().shopping;
  if (!errand.isShopping()) {
    Log::Error("おつかい中でないのにおつかいステートに遷移しました");
    stateManager().ChangeState(StateType::Main);
    co_return;
  }
  targetCharaData = Mgr::Save().chara().GetOneCharaDataAt(errand.characterIndex);
  if (!targetCharaData || !targetCharaData->charaInfo()) {
    // The pal has left the game meanwhile; the errand ends with nothing to tell.
    Log::Error("The pal {} on an errand is gone", errand.characterIndex);
    // Without the reset and the save, the errand would stay on file with a pal that cannot be
    // found.
    errand.Reset();
    Mgr::Save().Save(SaveFile::Play);
    // The data may be there while only its charaInfo is missing. Dropping it keeps OnExit from
    // looking for a walker to show.
    targetCharaData.reset();
    stateManager().ChangeState(StateType::Main);
    co_return;
  }
  SaveManager& save = Mgr::Save();
  // A length set since the file was read is taken as the nearest one, as on reading.
  errand.timeType = NearestErrandLength(errand.timeType);
  // The errand's only roll: Receive sums this same list, so the player is paid what was read.
  // LotteryLogs throws for a length outside the three, which is why the length is settled first.
  choicedLogs = ShoppingRules::LotteryLogs(*targetCharaData->charaInfo(), errand.timeType,
                                           Defines().shopping.logTable, save.flag(), save.play());
  // The diary is read after the change of state has ended and unlocked the screen.
  resultUI->StartRoutine(resultUI->StartFlow(targetCharaData, choicedLogs));
}

Routine<> ShoppingState::OnExit(StateType) {
  FullScreenRoom::Restore(main());
  // Undoes the hiding done when the pal set off. A pal that is in its box by now has no place in
  // the room and is left alone.
  if (targetCharaData && !targetCharaData->inBox) {
    if (const Handle<Character> walker = main().room->chara->FindCharacter(targetCharaData->idx))
      walker->node().SetActive(true);
  }
  if (resultUI) co_await resultUI->Hide();
}

void ShoppingState::OnSkipButton() {
  resultUI->isSkipPressed = true;
  resultUI->skipBtn->node().SetActive(false);
}

void ShoppingState::OnReceiveBtn() {
  if (std::exchange(_isReceiving, true)) return;
  StartRoutine(Receive());
}

Routine<> ShoppingState::Receive() {
  const auto lock = Mgr::UI().Locked();
  resultUI->receiveBtn->interactable = false;
  // Sum gathers Vorla and HookVorla finds in one list, so both are paid below as Vorla, one of
  // each id.
  const ShoppingHaul haul = ShoppingRules::Sum(choicedLogs);
  RewardManager::AddReward(RewardType::Coin, -1, haul.coins);
  RewardManager::AddReward(RewardType::Gem, -1, haul.gems);
  for (const auto& [id, amount] : haul.items) {
    if (amount > 0) RewardManager::AddReward(RewardType::Item, id, amount);
  }
  for (const auto& [id, minutes] : haul.bufMinutes) {
    if (minutes > 0) RewardManager::AddReward(RewardType::Buf, id, minutes);
  }
  for (const int id : haul.vorlaIds) RewardManager::AddReward(RewardType::Vorla, id, 1);
  for (const int id : haul.furnitureIds) RewardManager::AddReward(RewardType::FurnitureUnlock, id, 1);
  Mgr::Save().play().shopping.Reset();
  // The finds and the end of the errand are written as one, so that a death between them pays once.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::Flag, SaveFile::Item, SaveFile::InPlay});
  // The pal is home: a device whose clock lags the service's would otherwise still announce it.
  Mgr::Notif().ClearAllNotifications();

  // The finds are already paid and saved, so the popups only show them: a game closed from here on
  // loses the notices, not the rewards.
  RewardManager& rewards = *main().rewardManager;
  if (!haul.furnitureIds.empty()) rewards.ShowFurnitureUnlockPopup(haul.furnitureIds, false);
  if (!haul.vorlaIds.empty()) rewards.ShowVorlaUnlockPopup(haul.vorlaIds, false);
  for (const auto& [id, amount] : haul.items) {
    if (amount > 0) rewards.ShowRewardPopup(RewardType::Item, id, amount, false);
  }
  for (const auto& [id, minutes] : haul.bufMinutes) {
    if (minutes > 0) rewards.ShowRewardPopup(RewardType::Buf, id, minutes, false);
  }
  if (haul.gems > 0) rewards.ShowRewardPopup(RewardType::Gem, -1, haul.gems, false);
  if (haul.coins > 0) rewards.ShowRewardPopup(RewardType::Coin, -1, haul.coins, false);
  {
    // The player must be able to close the popups, or the wait would never end under the lock
    // taken above. Leaving this block locks the screen again for the change of state. With no
    // finds there is no popup, and the wait ends at once.
    const auto open = Mgr::UI().Unlocked();
    co_await WaitUntil([this] { return main().popupManager->countOfStack() == 0; });
  }
  stateManager().ChangeState(StateType::Main);
}
