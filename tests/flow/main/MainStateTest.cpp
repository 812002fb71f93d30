#include "flow/main/MainState.h"

#include "activities/events/QorvEventManager.h"
#include "core/save/QorvPrefs.h"
#include "core/save/SaveManager.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/files/Paths.h"
#include "flow/boot/Account.h"
#include "flow/boot/AsyncServerDataFetchFlow.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/InitialState.h"
#include "flow/main/Main.h"
#include "flow/main/RoomButtons.h"
#include "flow/main/Shortcuts.h"
#include "flow/main/TipsManager.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/reward/popups/PresentBoxWithGemPopup.h"
#include "room/Room.h"
#include "room/furniture/FurnitureLayout.h"
#include "store/ads/AdManager.h"
#include "support/OnlineTest.h"
#include "support/SoftwareWindow.h"
#include "ui/canvas/UICanvas.h"
#include "ui/event/EventButtonArea.h"
#include "ui/event/EventIconButton.h"
#include "ui/popup/PopupManager.h"

namespace {

/// A returning player's game, booted into the room.
class MainStateTest : public OnlineTest {
protected:
  MainStateTest() { main = BootIntoRoom(); }

  void EnterAgain() {
    main->stateManager->ChangeState(StateType::Main);
    Seconds(0.5f);
  }

  int CloseAllPopups() {
    int count = 0;
    for (; main->popupManager->countOfStack() > 0; ++count) {
      main->popupManager->HideCurrentPopup();
      Seconds(1);
    }
    return count;
  }

  PresentBoxWithGemPopup& offer() { return *main->popupManager->current().As<PresentBoxWithGemPopup>(); }

  SaveManager& save = Mgr::Save();
  Handle<Main> main;
};

TEST_F(MainStateTest, BoostsMultiplyHeartsAndRunDownOnlyWhileThePlayerCanPlay) {
  save.item().AddBufSecs(ModeType::GuageUp, 3);
  save.item().AddBufSecs(ModeType::SuperGuageUp, 60);
  save.item().AddBufPerchaseNum(ModeType::GuageUp);
  EnterAgain();
  EXPECT_EQ(main->AddGuageByHeart(11), 48);

  const auto before = save.item().bufLeftSecs;
  Mgr::UI().Lock();
  Seconds(10);
  Mgr::UI().Unlock();
  EXPECT_EQ(save.item().bufLeftSecs, before);

  Seconds(5);
  EXPECT_EQ(main->ui->header->bufModeDisplayList->rows().size(), 1u);
  EXPECT_EQ(save.item().bufPurchaseNum[0], 0);
  EXPECT_EQ(main->AddGuageByHeart(11), 33);
}

TEST_F(MainStateTest, PaysEachAffectionLevelOnceAndSavesItBeforeItsPopup) {
  const auto pet = save.chara().mainCharaData();
  while (pet->currentLoveLevel() < 3) pet->AddLovePoint(1);
  EnterAgain();
  EXPECT_EQ(
      MsgPackSerializer::Deserialize<CharaData>(*FileSystem::Current().Read(Paths::data() / "chara.dat"))
          .mainCharaData()
          ->recLoveLv,
      1);
  EXPECT_GE(CloseAllPopups(), 3);
  EXPECT_EQ(pet->recLoveLv, 3);
  EnterAgain();
  EXPECT_TRUE(main->IsMainPlayingScene());
}

TEST_F(MainStateTest, ATipTakesThePlaceOfAnAd) {
  main->tipsManager->Reserve();
  Mgr::Ad().ReserveInterstitial();
  EnterAgain();
  EXPECT_FALSE(main->IsMainPlayingScene());
  EXPECT_EQ(CloseAllPopups(), 1);
  EXPECT_FALSE(main->tipsManager->isTipsReserved() || Mgr::Ad().isInterstitialReserved());
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}

TEST_F(MainStateTest, TheMealStockedLastIsOfferedFirst) {
  MainState& state = *main->stateManager->currentState().As<MainState>();
  save.item().vorlaStocks = {ParamType::L, ParamType::D};
  EXPECT_TRUE(state.OnGuageMax());
  EXPECT_FALSE(state.OnGuageMax()) << "a change is under way";
  EXPECT_EQ(save.state().select.paramType, ParamType::D);
  EXPECT_EQ(save.item().vorlaStocks, std::vector{ParamType::L});
}

// The frame closes for a second before the square is asked for. Neither the room's new entry nor a meal may
// start meanwhile: the square would be refused, or would cut the meal short and lose it, and a meal's screen
// would stay under the cover. The meal is eaten back in the room.
TEST_F(MainStateTest, NothingOvertakesTheScreenThatTheFrameClosesFor) {
  EventHoldInfo period{.eventId = 1};
  period.startDateStr = "2026/01/01 00:00:00";
  period.endDateStr = "2027/01/01 00:00:00";
  Mgr::Event().eventHoldInfoTable.rows = {period};
  Mgr::Event().CheckCurrentEvent(Clock::Now());
  save.play().rankData.qorvRank = QorvEventManager::MinRank;
  main->node().Get<RoomButtons>()->RefreshEventIcons();
  save.item().vorlaStocks = {ParamType::L};
  auto& states = *main->stateManager;
  MainState& room = *states.currentState().As<MainState>();

  main->ui->eventButtonArea->View().EventIconButtons().at(0)->OnButtonClicked();
  Seconds(0.5f);
  room.OnAppFocus();
  ASSERT_FALSE(states.isChanging()) << "the room was entered again";
  // A change started here is still loading when the frame has closed.
  Frames(RoundToInt(0.5f / Time::Step) - 2);
  EXPECT_FALSE(room.OnGuageMax());
  Seconds(3);
  EXPECT_EQ(states.currentStateType(), StateType::EventSquare);
  EXPECT_FALSE(states.trans().isFadingOut()) << "the cover is down";
  EXPECT_EQ(save.item().vorlaStocks, std::vector{ParamType::L});

  states.ChangeState(StateType::Main);
  Seconds(1);
  EXPECT_EQ(states.currentStateType(), StateType::QorvSelect);
  EXPECT_TRUE(save.item().vorlaStocks.empty());
}

/// The pictures below `root` that are being read ahead, or are in hand, for the screen's own size.
std::vector<Sprite> ReadAhead(const Node& root) {
  std::vector<Sprite> read;
  for (const Handle<SpriteRenderer>& shown : root.GetAllInChildren<SpriteRenderer>()) {
    if (shown->sprite.isReadAhead(Canvas::ScaleFor(Canvas::Match::Both))) read.push_back(shown->sprite);
  }
  return read;
}

// A window whose pages hold nothing of the room, as after an event kept it out of sight long enough for a
// grown page to go back with it.
TEST_F(MainStateTest, TheRoomIsReadAheadAsAnEventEndsButALessonsEndKeepsWhatItReadForTheHiddenRoom) {
  const SoftwareWindow window(54, 96);
  Renderer renderer(window.renderer());
  const auto letGo = [&] {
    for (const Sprite& picture : ReadAhead(main->room->node())) picture.ForgetReadAhead();
  };
  LayoutData pieces;
  pieces.infos.emplace_back(0, Vec3(-4, 0, 0));
  main->room->Furnish(pieces);

  main->OnMainCharacterEventStart(/*isInstant=*/true);
  main->OnEventEnd();
  EXPECT_FALSE(ReadAhead(main->room->layout->node()).empty()) << "the furniture";
  EXPECT_FALSE(ReadAhead(main->room->chara->node()).empty()) << "the pals";
  letGo();

  // The lesson hides the furniture, and reads it ahead as its last fade begins; the event's end under that
  // fade must not let it go.
  main->stateManager->ChangeTrainingState(TrainingType::Cooking);
  Seconds(3);
  ASSERT_TRUE(main->stateManager->isCurrentTraining());
  ASSERT_FALSE(main->room->layout->node().isActive());
  main->stateManager->currentTState()->ReadRoomAhead();
  const std::size_t read = ReadAhead(main->room->layout->node()).size();
  ASSERT_GT(read, 0);
  main->OnEventEnd();
  EXPECT_EQ(ReadAhead(main->room->layout->node()).size(), read);
  letGo();
}

TEST_F(MainStateTest, TheSkillRestsForAnHourUnlessItIsPaidFor) {
  save.flag().SetFlagOn(FlagType::UnlockedSkill);
  Shortcuts::OnSkillPressed(*main);
  EXPECT_EQ(save.item().GetLeftOfBufSecs(ModeType::SpeedUp), 60);
  Seconds(65);
  EXPECT_FALSE(save.item().canUseSkill());

  Shortcuts::OnSkillPressed(*main);
  offer().onAdEnd(false);
  EXPECT_FALSE(save.item().canUseSkill());
  offer().onGemPaid();
  EXPECT_TRUE(save.item().canUseSkill());
  EXPECT_EQ(save.item().gem(), 50);
}

TEST_F(MainStateTest, AnErrandIsShortenedForGemsOrForAnAd) {
  ShoppingData& errand = save.play().shopping;
  const DateTime start = Mgr::Server().Now();
  errand = {.characterIndex = 0, .finishDate = start.AddHours(8)};
  Shortcuts::OnErrandPressed(*main);
  offer().onGemPaid();
  EXPECT_FALSE(errand.skippedByAds);
  offer().onAdEnd(true);
  EXPECT_TRUE(errand.skippedByAds);
  EXPECT_EQ(errand.finishDate, start.AddHours(4));
  EXPECT_EQ(save.item().gem(), 50);
}

TEST_F(MainStateTest, LikesThatCameMeanwhileReachTheTickerOnce) {
  save.flag().SetFlagOn(FlagType::UnlockedFriend);
  const std::string ann = Mgr::Server().myBackendId();
  LogIn("BOB");
  Mgr::Server().SendLikes(ann, 3, [] {});
  Seconds(1);
  LogIn("ANN");
  for (const bool isNews : {true, false}) {
    Await(AsyncServerDataFetchFlow::OnLoginAsync());
    Seconds(1);
    EXPECT_EQ(main->ui->tinyNewsUI->isShowing(), isNews);
    Seconds(4);
  }
}

TEST_F(MainStateTest, APlayerWithFriendsGetsAPublicRoomAndAStartDate) {
  Await(Boot::CompletePublicProfile());
  EXPECT_TRUE(save.user().publicUpload);
  EXPECT_EQ(save.user().startDate.year(), StartUtc.year());
}

// A name reaches the service first: a game that died before its user file had it takes it at the next start,
// without the filler that a two-letter name wears there. A service without a name leaves the file's.
TEST_F(MainStateTest, TheNextStartTakesUpANameThatOnlyTheServiceHas) {
  save.user().userName = "Ann";
  Await(Boot::CompletePublicProfile());
  EXPECT_EQ(save.user().userName, "Ann");

  EXPECT_FALSE(Await(Mgr::Server().UpdateUserName("Jo")).isError);
  Await(Boot::CompletePublicProfile());
  EXPECT_EQ(save.user().userName, "Jo");
  EXPECT_TRUE(save.user().hasNameChanged);
  EXPECT_EQ(SaveManager(Paths::data()).user().userName, "Jo");
}

TEST(InitialStateTest, ResumesOnlyWhatCanBeResumed) {
  using enum StateType;
  StateData bare, filled;
  filled.evolve = {"01_L", "02_L"};
  filled.reaction = {101};
  const std::array<StateType, 3> savedBareFilled[] = {
      {NewGame, NewGame, NewGame},          {Evolve, Main, Evolve},
      {Graduate, Graduate, Graduate},       {Reaction, Main, Reaction},
      {QorvSelect, QorvSelect, QorvSelect}, {Layout, Main, Main}};
  for (const auto [saved, fromBare, fromFilled] : savedBareFilled) {
    bare.currentState = filled.currentState = saved;
    EXPECT_EQ(InitialState::StateToResume(bare, true), fromBare) << EnumName(saved);
    EXPECT_EQ(InitialState::StateToResume(filled, true), fromFilled) << EnumName(saved);
    EXPECT_EQ(InitialState::StateToResume(filled, false), NewGame);
  }
}

}  // namespace
