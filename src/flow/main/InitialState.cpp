/*
 * Takes a boot from loaded save data to a running room. OnEnter connects the managers and ads,
 * grants the starting goods on a first launch, repairs what the save lacks, builds the room, and
 * has Resume pick the next state. The repairs come before SetupFirst, because the characters, the
 * furniture and the header are all drawn from the same save.
 */
#include "flow/main/InitialState.h"

#include <fmt/ranges.h>

#include "activities/events/QorvEventManager.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/mission/MissionManager.h"
#include "flow/Mgr.h"
#include "flow/boot/StartingGoods.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/rank/LevelManager.h"
#include "room/Room.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/analytics/QorvRankAnalytics.h"
#include "store/shop/ShopRules.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/ErrorPopup.h"

namespace {

// The counts 1 and 0 are constants and do not depend on the character list, which EnsurePet looks
// at only later. The server gets its statistics only when the player is logged in.
void ReportFirstLaunch(SaveManager& save) {
  Mgr::Analytics().OnCharacterCreate(1);
  Mgr::Analytics().OnQorvEat(0);
  Mgr::Analytics().OnQorvRankUp(save);
  Mgr::RankAnalytics().OnRankUp(save.play());
  if (Mgr::Server().isLoggedIn()) Mgr::Server().UpdateStatistics(Mgr::Server().CurrentStatistics());
}

void SetupFirstLaunch(SaveManager& save) {
  if (save.flag().IsFlagOn(FlagType::FirstLaunch)) return;
  // The goods for every file are granted before the report, which is handed the save's contents.
  for (const SaveFile file : AllSaveFiles) GrantStartingGoods(save, file);
  ReportFirstLaunch(save);
  // The flag goes last: a launch that is cut short grants the same again.
  save.Save(SaveFile::Play, SaveFile::InPlay, SaveFile::Layout, SaveFile::Analytics, SaveFile::Item,
            SaveFile::Flag);
}

// An empty list gets one new character, made the target and saved at once, so the next boot
// returns early here.
void EnsurePet(SaveManager& save) {
  if (!save.chara().allCharacters().empty()) return;
  save.chara().AddNewCharacter(/*asTarget=*/true);
  save.Save(SaveFile::Chara);
}

void UnlockStartingFurniture(SaveManager& save) {
  bool isChanged = false;
  for (const FurnitureInfo& piece : Defines().furniture.infoTable) {
    // The |= evaluates its right side each time, so the unlocking goes on after the first change;
    // a || would stop there.
    if (piece.unlockType == UnlockType::Initial) isChanged |= save.flag().UnlockFurniture(piece.id);
  }
  if (isChanged) save.Save(SaveFile::Flag);
}

void EnsureDailyItems(SaveManager& save) {
  // Without the UnlockedPack flag, an unset daily choice is left as it is.
  if (!save.flag().IsFlagOn(FlagType::UnlockedPack) || save.cached().IsDailyCharaGiftItemsSet()) return;
  Log::Warning("Rechoose dailyItemIds for its invalid: {}", fmt::join(save.cached().dailyItemIds, ","));
  save.cached().SetDailyItem(save.flag());
  save.Save(SaveFile::Cached);
}

/// A skill used under a clock that was years ahead must not rest for years.
void CapSkillRest(ItemData& item) {
  if (!ServerClock::hasFetched()) return;
  // Only a date too far ahead is changed. With a rest of 30 minutes at 12:00, a date next year
  // becomes 12:30, while 12:10 stays.
  item.skillReuseDate =
      std::min(item.skillReuseDate, ServerClock::Now().AddMinutes(DefineManager::MinutesOfSkillReuse));
}

void CheckSaveValidation(SaveManager& save) {
  EnsurePet(save);
  UnlockStartingFurniture(save);
  // Comes after the furniture unlocks, since SetDailyItem is handed the flags they change.
  EnsureDailyItems(save);
  CapSkillRest(save.item());
  ShopRules::CapAdCoolTimes(save.item());
}

}  // namespace

Routine<> InitialState::OnEnter() {
  try {
    SetupManager();
    SetupFirstLaunch(Mgr::Save());
    CheckSaveValidation(Mgr::Save());
    SetupFirst();
    Mgr::Audio().PlayCurrentPhaseMusic();
    Resume();
  } catch (const std::exception& error) {
    Mgr::Popup().AddStack<ErrorPopup>()->Setup(Localize("check"),
                                               Localize("notif_exception_heppen", error.what()),
                                               ErrorPopup::TraceOf(error, "InitialState::OnEnter"));
    Log::Error("{}", error.what());
    // Thrown on after the popup and the log, so whoever runs this routine learns of the failure
    // too.
    throw;
  }
  // Nothing above is awaited; this statement is what makes the function a coroutine.
  co_return;
}

void InitialState::SetupManager() {
  Mgr::GS().AddSecsReceiver(*main().missionManager);
  Mgr::Event().CheckCurrentEventByServerTime();
  Mgr::Fortune().CheckCurrentFortuneByServerTime();
  AdManager& ads = Mgr::Ad();
  // The callbacks hold a handle and test it, since an ad can answer after the room is gone. They
  // are set before the first request, so no answer comes unheard.
  const Handle<Main> room = main();
  ads.banner->onLoaded = [room] {
    if (room) room->OnBannerAdLoaded();
  };
  ads.banner->onFails = [room](const std::string&) {
    if (room) room->OnBannerAdLoadFailed();
  };
  ads.reward->RequestVideo(AdManager::GetAgeRating());
  // The reward video is requested above this check, so it loads even for a player who has removed
  // the ads; the banner and the interstitial do not.
  if (Mgr::Save().item().isAdsRemoved) return;
  ads.banner->Request(AdManager::GetAgeRating());
  ads.interstitial->Request(AdManager::GetAgeRating());
}

void InitialState::SetupFirst() {
  main().room->Setup();
  // MainState::OnEnter reads and clears this, so at most one entry after a boot counts as the
  // login.
  data().main.isLogin = true;
  ShowHeaderValues();
  main().Setup();
  main().room->Furnish(Mgr::Save().layout());
  LetCharactersIn();
  CharaCardUI& card = *ui().charaCard;
  card.UpdateUI(main());
  // Filled first and then hidden; MainState::OpenRoom slides it in later.
  card.Hide();
  card.StartRoutine(card.UpdateNameUI());
  if (Mgr::Save().chara().totalMadeCharacterSize() == 1) menuUI().bottomMenuUI->Hide(/*isInstant=*/true);
}

void InitialState::ShowHeaderValues() {
  SaveManager& save = Mgr::Save();
  // The last argument is true when the saved state is QorvSelect. The meal of that offer has
  // already left the stock, in MainState::ChangeToQorvState.
  ui().header->guage->UpdateUI(save.inplay().qorvGuage(),
                               LevelManager::GetCurrentRequireGuage(save.chara(), save.item()),
                               save.item().vorlaStock(), data().currentState == StateType::QorvSelect);
  ui().upper->UpdateUI(save.play(), save.inplay(), save.item());
}

void InitialState::LetCharactersIn() {
  for (const auto& record : Mgr::Save().chara().allCharacters()) {
    if (record->inBox) continue;
    const Handle<Character> character =
        main().room->chara->CreateAndAddWanderCharacter(record, /*attachAcc=*/true);
    // A character out shopping is still created and belongs to the room; only its node is switched
    // off.
    if (Mgr::Save().play().shopping.IsShopping(*record)) character->node().SetActive(false);
  }
}

// Evolve and Reaction are resumed only with valid data of their own. A saved Fever falls to the
// default and goes on in Main, and without a pet the result is NewGame whatever was saved.
StateType InitialState::StateToResume(const StateData& saved, bool hasPet) {
  if (!hasPet) return StateType::NewGame;
  switch (saved.currentState) {
    case StateType::NewGame:
    case StateType::Graduate:
    case StateType::QorvSelect:
      return saved.currentState;
    case StateType::Evolve:
      return saved.evolve.isValid() ? StateType::Evolve : StateType::Main;
    case StateType::Reaction:
      return saved.reaction.isValid() ? StateType::Reaction : StateType::Main;
    default:
      return StateType::Main;
  }
}

void InitialState::Resume() {
  const auto pet = Mgr::Save().chara().mainCharaData();
  const StateType next = StateToResume(data(), pet != nullptr);
  // LetCharactersIn has built the pet from its record, but an evolution starts from the old form,
  // so the pet is replaced by one made from the evolve data's key. An unknown key leaves it as
  // built. The pet is not null here, since StateToResume gives Evolve only when there is one.
  const CharaTemplate* oldForm =
      next == StateType::Evolve ? Defines().charaTable.Get(data().evolve.currentKey) : nullptr;
  if (oldForm) {
    main().room->chara->RemoveWanderCharacter(pet->idx);
    main().room->chara->CreateAndAddWanderCharacter(pet, *oldForm);
  }
  // Follows the replacement, because the event start turns the camera to the target character.
  if (next != StateType::Main) main().OnMainCharacterEventStart(/*isInstant=*/true);
  stateManager().ChangeState(next);
}
