/*
 * Two test screens that show the menu and the popups on a staged room. Each builds its widgets
 * first and then starts a routine that waits for RoomStage to deliver Main. MenuTest goes on to
 * set up the menu and fill the currency counters from the save. PopupTest goes on to prepare the
 * ads and then stores the room's popup queue, which its buttons need before they can show
 * anything.
 */
#include "devtools/scenes/PopupTest.h"

#include "activities/tutorial/HelpPages.h"
#include "core/save/SaveManager.h"
#include "devtools/scenes/RoomStage.h"
#include "engine/base/Random.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/list/CharacterPopup.h"
#include "pet/rank/RankupPopup.h"
#include "pet/reward/popups/FurnitureGetPopup.h"
#include "pet/reward/popups/FurnitureUnlockPopup.h"
#include "pet/reward/popups/QorvUnlockPopup.h"
#include "pet/reward/popups/ReturnBonusGetPopup.h"
#include "pet/reward/popups/RewardPopup.h"
#include "store/ads/AdManager.h"
#include "store/shop/ShopConfirmPopup.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/CurrencyUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/HelpPopup.h"
#include "ui/popup/general/NotificationPopup.h"

// Picks up to three vorlas that are still locked, unlocks them in the live flags and shows them on
// the given queue. Each run therefore leaves fewer to pick from, and once none are left the popup
// is set up with an empty list.
void ShowVorlaUnlockTest(PopupManager& queue) {
  FlagData& flags = Mgr::Save().flag();
  std::vector<const Vorla*> candidates;
  std::ranges::copy_if(Mgr::Define().vorlaTable.validRows(), std::back_inserter(candidates),
                       [&flags](const Vorla* vorla) { return !flags.IsVorlaUnlock(vorla->vorlaId); });
  std::vector<const Vorla*> chosen;
  // Ends at three different rows or when the candidates are used up. The second condition also
  // guarantees that the list is not empty when an index is drawn, and that a row not yet chosen
  // remains to be found.
  while (chosen.size() < 3 && candidates.size() > chosen.size()) {
    const Vorla* pick = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    if (std::ranges::find(chosen, pick) == chosen.end()) chosen.push_back(pick);
  }
  for (const Vorla* vorla : chosen) flags.UnlockVorla(vorla->vorlaId);
  queue.AddStack<QorvUnlockPopup>()->Setup(chosen);
}

void MenuTest::OnCreated() {
  using namespace kit;
  BuildScreen("MenuTest", {Body("The menu bar and the counters, with no room running.").Height(120)},
              Backdrop::Room);
  StartRoutine(SetupMenu());
}

Routine<> MenuTest::SetupMenu() {
  // Everything below needs the loaded room, so the routine waits here while the screen already
  // stands.
  main = co_await RoomStage::Require(/*withMenu=*/true);
  menu = Scenes::Find<MainMenu>();
  menu->Setup(*main);
  Mgr::GS().Setup();
  const HeaderCurrencyGroup& counters = *main->ui->upper;
  // The counters are given the saved totals directly, since no gain is to be played here.
  counters.coinUI->UpdateUI(Mgr::Save().inplay().coin);
  counters.gemUI->UpdateUI(Mgr::Save().item().gem());
}

// Only gems and coins have a shortage text. For other price types the result is empty, which the
// caller has to test before reading it.
std::optional<PopupTest::Shortage> PopupTest::ShortageFor(PriceType price) {
  if (price == PriceType::Gem)
    return Shortage{"ジェムが足りません！", "ジェムが足りません。\nショップでジェムを購入しよう！"};
  if (price == PriceType::Coin) return Shortage{"コインが足りません！", "コインが足りません。"};
  return std::nullopt;
}

void PopupTest::OnCreated() {
  using namespace kit;
  // The popups go on the room's queue, which stands only once the room has loaded.
  const auto whenReady = [this](void (PopupTest::*show)()) {
    // The popup queue is tested at the click and not when the button is built, so buttons made
    // before the room has loaded start to work later. The method pointer is captured by value
    // because the outer lambda's parameter is gone by then.
    return [this, show] {
      if (!popupManager) return Log::Info("The room is still loading");
      (this->*show)();
    };
  };
  BuildScreen(
      "PopupTest",
      {TestButton("notification", "ShowNotification", whenReady(&PopupTest::ShowNotification)),
       TestButton("help", "ShowHelp", whenReady(&PopupTest::ShowHelp)),
       TestButton("unlock", "ShowQorvUnlockPopup", whenReady(&PopupTest::ShowQorvUnlockPopup)),
       TestButton("returnBonus", "ShowReturnBonusPopup", whenReady(&PopupTest::ShowReturnBonusPopup)),
       TestButton("rankup", "ShowRankupPopup", whenReady(&PopupTest::ShowRankupPopup)),
       TestButton("reward", "ShowRewardPopup", whenReady(&PopupTest::ShowRewardPopup)),
       TestButton("shopConfirm", "ShowShopConfirmation", whenReady(&PopupTest::ShowShopConfirmation)),
       TestButton("furnitureGet", "ShowFurnitureGetPopup", whenReady(&PopupTest::ShowFurnitureGetPopup)),
       TestButton("chara", "ShowCharaPopup", whenReady(&PopupTest::ShowCharaPopup)),
       TestButton("furUnlock", "ShowFurUnlockPopup", whenReady(&PopupTest::ShowFurUnlockPopup))});
  StartRoutine(SetupRoom());
}

Routine<> PopupTest::SetupRoom() {
  main = co_await RoomStage::Require(/*withMenu=*/false);
  Mgr::GS().Setup();
  // The reward and return-bonus popups offer an ad; the stand-in ads serve them without a network.
  co_await Mgr::Ad().SetupDummyAsync();
  // Set last, because the buttons take a filled handle as the sign that the setup is complete. Set
  // any earlier, it would let the reward popups open before their ads are ready.
  popupManager = main->popupManager;
}

void PopupTest::ShowNotification() {
  popupManager->AddStack<NotificationPopup>()->Setup("やったね", "おはよう");
}

void PopupTest::ShowHelp() {
  popupManager->AddStack<HelpPopup>()->Setup(HelpPages::First());
}

void PopupTest::ShowQorvUnlockPopup() {
  ShowVorlaUnlockTest(*popupManager);
}

void PopupTest::ShowReturnBonusPopup() {
  popupManager->AddStack<ReturnBonusGetPopup>()->Setup(2500, Random::Range(0, 13));
}

void PopupTest::ShowRankupPopup() {
  popupManager->AddStack<RankupPopup>()->Setup(12, 13);
}

void PopupTest::ShowRewardPopup() {
  popupManager->AddStack<RewardPopup>()->SetOnRewarded([] { Log::Info("onrewarded"); });
}

void PopupTest::ShowShopConfirmation() {
  const ShopItem* item = Mgr::Define().shopItemTable.Find(0);
  // Without that row there is no price to show, so the test logs and opens nothing.
  if (!item) return Log::Error("The shop has no row with id 0");
  const Handle<ShopConfirmPopup> popup = popupManager->AddStack<ShopConfirmPopup>();
  // Passed as not affordable, so that a press on buy leads to the shortage notice.
  popup->Setup(*item, /*isSufficient=*/false, 0);
  // The price type is copied into the callback, which runs later and then needs neither the item
  // pointer nor the table.
  popup->onBuyPressed = [this, price = item->priceType] {
    // Goes on the same queue while the confirmation's own callback is still running.
    const Handle<NotificationPopup> notice = popupManager->PushStack<NotificationPopup>();
    if (const auto shortage = ShortageFor(price)) notice->Setup(shortage->header, shortage->text);
  };
}

void PopupTest::ShowFurnitureGetPopup() {
  const FurnitureInfo* furniture = Mgr::Define().furniture.GetInfo(0);
  if (!furniture) return Log::Error("There is no furniture 0");
  popupManager->AddStack<FurnitureGetPopup>()->SetupUnlock(*furniture);
}

void PopupTest::ShowCharaPopup() {
  // A copy, so that the shown love and meals never reach the save; a newborn before the first pet is born.
  const std::shared_ptr<OneCharaData> raised = Mgr::Save().chara().mainCharaData();
  const auto pet = raised ? std::make_shared<OneCharaData>(*raised) : std::make_shared<OneCharaData>();
  // From here on the changes touch the copy alone, and they come before the popup is set up so
  // that it starts with the final values.
  pet->param.Set(0, 10);
  for (const int vorlaId : {3, 9, 14}) pet->EatVorla(vorlaId);
  const Handle<CharacterPopup> popup = popupManager->AddStack<CharacterPopup>();
  popup->SetMain(main);
  popup->Setup(pet);
  popup->ShowParam(pet->param);
  popup->InstantiateCharacter(pet);
}

void PopupTest::ShowFurUnlockPopup() {
  std::vector<const FurnitureInfo*> furniture;
  for (const int id : {0, 1, 1500}) {
    // An id that the table lacks is left out, so the popup may receive fewer than three entries;
    // the others keep the order 0, 1, 1500.
    if (const FurnitureInfo* info = Mgr::Define().furniture.GetInfo(id)) furniture.push_back(info);
  }
  popupManager->AddStack<FurnitureUnlockPopup>()->Setup(furniture);
}
