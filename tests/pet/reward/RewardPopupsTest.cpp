/*
 * Runs the reward popups inside the loaded base scene and works them as a player would.
 * RewardManager or the test puts popups into the queue of Main, and the test presses, hides or
 * closes them. Time passes only through Frames and Seconds, so a test must let some pass before it
 * checks anything that is animated.
 */
#include "flow/main/Main.h"
#include "pet/rank/RankupPopup.h"
#include "pet/reward/RewardManager.h"
#include "pet/reward/popups/FurnitureGetPopup.h"
#include "pet/reward/popups/FurnitureUnlockPopup.h"
#include "pet/reward/popups/PresentBoxWithGemPopup.h"
#include "pet/reward/popups/ReturnBonusGetPopup.h"
#include "pet/reward/popups/RewardGetPopup.h"
#include "support/GameTest.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

class RewardPopups : public GameTest {
protected:
  RewardPopups() {
    Scenes::Load("base");
    // Gives the scene two frames before its objects are looked up. queue is taken from main, so
    // main has to be found first.
    Frames(2);
    main = Scenes::Find<Main>();
    queue = main->popupManager;
  }

  Handle<Main> main;
  Handle<PopupManager> queue;
};

TEST_F(RewardPopups, EveryRewardHasAPopupWithItsTextsFilledIn) {
  // Ids with real content for kinds that the fallback below would not serve. Other kinds that
  // carry their own id use 1, and the rest use the id in their row.
  const std::map<RewardType, int> ids{{RewardType::CharaGift, 3},
                                      {RewardType::Vorla, 106},
                                      {RewardType::HookVorla, 901},
                                      {RewardType::Furniture, 10005},
                                      {RewardType::Pack, 322}};
  for (const RewardInfo& row : Defines().rewardTable) {
    if (row.rewardType == RewardType::None) continue;
    const int id = ids.contains(row.rewardType)   ? ids.at(row.rewardType)
                   : CarriesOwnId(row.rewardType) ? 1
                                                  : row.rewardId;
    const auto popup = main->rewardManager->ShowRewardPopup(row.rewardType, id, 2, true);
    ASSERT_TRUE(popup) << row.nameKey;
    for (const auto& text : popup->node().GetAllInChildren<UIText>())
      EXPECT_FALSE(text->text().find('{') != std::string::npos) << text->text();
    // Empties the queue and lets the popups go, so the next kind starts on its own.
    queue->HideAllPopups();
    Seconds(0.3f);
  }
  // Asking for a pack or gift that cannot be shown returns an empty handle.
  EXPECT_FALSE(main->rewardManager->ShowRewardPopup(RewardType::Pack, 210, 1, true));
  EXPECT_FALSE(main->rewardManager->ShowRewardPopup(RewardType::CharaGift, 777, 1, true));
}

TEST_F(RewardPopups, TheCounterRisesOnlyWhenThePopupHasClosed) {
  CurrencyUI& counter = *main->ui->upper->coinUI;
  // The counter is set to the old 11800 while the save already holds 12300. The popup shows the
  // new total at once, but the counter must wait for the popup to close, however long it stays
  // open.
  counter.UpdateUI(11800);
  Mgr::Save().inplay().coin = 12300;
  const auto popup =
      main->rewardManager->ShowRewardPopup(RewardType::Coin, -1, 500, false).As<RewardGetPopup>();
  EXPECT_EQ(popup->main_text->text(), Localize("r_coin", 500, 12300));
  Seconds(2);
  EXPECT_EQ(counter.currentValue(), 11800);
  popup->Close();
  Seconds(2);
  EXPECT_EQ(counter.currentValue(), 12300);
}

TEST_F(RewardPopups, AnUnlockIsSeenBeforeThePieceItself) {
  for (const bool isPush : {false, true}) {
    // One call queues two popups and returns the later one, the piece. The unlock is in front, and
    // hiding it must reveal the returned popup, whether pushed or not.
    const auto last = main->rewardManager->ShowRewardPopup(RewardType::FurnitureUnlockAndGet, 7, 1, isPush);
    EXPECT_TRUE(queue->current().As<FurnitureUnlockPopup>());
    queue->HideCurrentPopup();
    EXPECT_TRUE(last == queue->current() && last.As<FurnitureGetPopup>());
    queue->HideCurrentPopup();
  }
}

TEST_F(RewardPopups, AnOfferIsPaidOnlyWithEnoughGems) {
  int payments = 0;
  const auto offer = queue->AddStack<PresentBoxWithGemPopup>();
  offer->Setup(50, {}, [&] { ++payments; });
  offer->SetPayGemConfirmText("check", "yes");
  // The first press goes to the offer, the second to whichever popup that press brought to the
  // front.
  const auto payWith = [&](int gems) {
    Mgr::Save().item().SetGem(gems);
    offer->OnOkPressed();
    queue->current()->OnOkPressed();
  };
  // One gem short of the price: a notice appears and no payment is made. The offer stays queued,
  // so once the notice is hidden the same offer can be tried again.
  payWith(49);
  EXPECT_TRUE(queue->current().As<NotificationPopup>());
  queue->HideCurrentPopup();
  EXPECT_EQ(payments, 0);
  payWith(50);
  EXPECT_EQ(payments, 1);
  EXPECT_EQ(queue->countOfStack(), 0);
}

TEST_F(RewardPopups, TheReturnBonusOutlastsAFailedAdAndDoublesAfterAWatchedOne) {
  const auto bonus = queue->AddStack<ReturnBonusGetPopup>();
  bonus->Setup(1500, 1);
  // The failure puts a popup of its own in front. Hiding that must leave the bonus open and
  // unclaimed, so that a later ad can still pay out.
  bonus->OnAdFails("no signal");
  queue->HideCurrentPopup();
  EXPECT_TRUE(bonus->isOpen() && !bonus->hasReceivedReward);
  bonus->OnAdSuccess();
  EXPECT_TRUE(bonus->isOpen() && bonus->hasReceivedReward);
  EXPECT_EQ(bonus->main_text->text(), ReturnBonusGetPopup::CreateText(3000));
}

TEST_F(RewardPopups, APartyClosedEarlyLeavesTheNextPopupAlone) {
  const auto party = queue->AddStack<RankupPopup>();
  const auto next = queue->AddStack<NotificationPopup>();
  const Task<> flow = owner.StartRoutine(party->StartFlow());
  Seconds(1);
  party->OnBackPressed();
  // Long enough for the flow to run out after the early close. If it then closed whatever was in
  // front, next would be gone.
  Seconds(5);
  EXPECT_FALSE(flow.isRunning());
  EXPECT_TRUE(next->isOpen());
}

}  // namespace
