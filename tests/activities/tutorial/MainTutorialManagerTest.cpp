#include "activities/tutorial/MainTutorialManager.h"

#include "activities/tutorial/MainTutorial.h"
#include "activities/tutorial/MainTutorialBase.h"
#include "core/save/QorvPrefs.h"
#include "core/save/SaveManager.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIToggle.h"
#include "flow/Mgr.h"
#include "flow/input/GameState.h"
#include "flow/input/UIManager.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "pet/reward/popups/FurnitureGetPopup.h"
#include "pet/unlock/UnlockManager.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "support/OnlineTest.h"
#include "ui/menu/BottomMenuUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/YesNoPopup.h"

namespace {

using enum FlagType;

/// A flow of nothing but the wait under test.
class WaitingFlow : public MainTutorialBase {
public:
  Routine<> StartFlow() override { co_return; }
};

Routine<> AwaitYesNo(MainTutorialBase& flow, Handle<YesNoPopup>* found, bool* isDone) {
  *found = co_await flow.WaitForPopup<YesNoPopup>();
  *isDone = true;
}

/// A returning player's game in the room, with a pet grown far enough for furniture and fortunes but
/// nothing unlocked yet that a check would not start at once.
class MainTutorialManagerTest : public OnlineTest {
protected:
  MainTutorialManagerTest() {
    main = BootIntoRoom({ViewHelpVorla, UnlockedConfig, ViewStaminaTips, UnlockedItem, UnlockedPack,
                         UnlockedList, ViewSkillUnlock, UnlockedSkill},
                        true);
    const auto pet = save.chara().mainCharaData();
    pet->SetPhase(2);
    pet->SetCurrentCharacterKey("03_L");
  }

  MainTutorialManager& tours() const { return *main->tutorialManager; }

  /// As the room's entry does: without waiting for the notices it may show.
  void CheckUnlock() {
    owner.StartRoutine(main->unlockManager->CheckUnlock());
    Seconds(0.5f);
  }

  /// Flags as the next start would read them.
  static FlagData FlagsOnDisk() {
    return MsgPackSerializer::Deserialize<FlagData>(*FileSystem::Current().Read(Paths::data() / "flag.dat"));
  }

  /// Plays along as a player who reads each notice and presses what the finger points at, until `isThere`
  /// holds; fails when it never does.
  template <class IsThere>
  void FollowUntil(IsThere isThere) {
    for (int step = 0; step < 80 && !isThere(); ++step) {
      Seconds(0.5f);
      if (isThere()) return;
      const Handle<PopUpWindowBase> front = main->popupManager->current();
      if (const Handle<Node> pointed = Pointed()) {
        if (const Handle<UIToggle> toggle = pointed->Get<UIToggle>()) {
          toggle->OnPointerClick();
        } else if (const Handle<UIButton> button = pointed->Get<UIButton>()) {
          button->OnPointerClick();
        }
      } else if (const Handle<Node> buy = front ? front->node().Find("buy") : nullptr) {
        // The shop's own popup asks for the purchase.
        buy->GetInChildren<UIButton>()->OnPointerClick();
      } else if (front.As<NotificationPopup>() || front.As<FurnitureGetPopup>()) {
        main->popupManager->HideCurrentPopup();
      }
    }
    ASSERT_TRUE(isThere()) << "the tour never got there";
  }

  Node* BottomButton(int index) const {
    return &Handle<UIButton>(main->menuUI().buttonUIs.at(index)->button)->node();
  }

  static Handle<Node> Pointed() {
    const Handle<MainTutorial> overlay = Scenes::Find<MainTutorial>();
    return overlay ? overlay->pointedWidget() : nullptr;
  }

  /// A tour that has ended, however it ended, leaves the room as it found it.
  void ExpectRoomGivenBack() const {
    EXPECT_FALSE(tours().isRunning());
    EXPECT_FALSE(Mgr::GS().isTapLocked()) << "the room takes taps again";
    EXPECT_EQ(Mgr::UI().lockCount(), 0);
    EXPECT_FALSE(Scenes::IsLoaded(MainTutorialManager::SceneName));
  }

  SaveManager& save = Mgr::Save();
  Handle<Main> main;
};

TEST_F(MainTutorialManagerTest, ATourIsSeenAsItStartsAndOneHeldBackPlaysAtTheNextCheckAfterIt) {
  save.play().rankData.qorvRank = 2;
  // Both the furniture and the fortunes are open now: the gift tour comes first, alone.
  CheckUnlock();
  ASSERT_TRUE(tours().isRunning());
  EXPECT_TRUE(Mgr::GS().isTapLocked());
  // Saved before its first step, so that a tour cut off by closing the game is not played again.
  const FlagData seen = FlagsOnDisk();
  for (const FlagType flag : {ViewGiftTutorial, UnlockedFortune, UnlockedCharaGift})
    EXPECT_TRUE(seen.IsFlagOn(flag)) << fmt::format("{}", flag);
  EXPECT_FALSE(seen.IsFlagOn(ViewFurnitureTutorial));

  // A check while it runs holds the other back, and leaves its flags off for a later check.
  CheckUnlock();
  EXPECT_FALSE(save.flag().IsFlagOn(ViewFurnitureTutorial));

  // The first press is the fortune menu's; the bottom menu going away cuts the tour short.
  FollowUntil([&] { return Pointed().get() == BottomButton(MenuIndex::Fortune); });
  main->menuUI().bottomMenuUI->Hide(true);
  Seconds(1);
  ExpectRoomGivenBack();
  main->menuUI().bottomMenuUI->Show(true);

  // The next check plays the furniture tour, and not the gift tour again.
  CheckUnlock();
  ASSERT_TRUE(tours().isRunning());
  EXPECT_TRUE(FlagsOnDisk().IsFlagOn(ViewFurnitureTutorial));
  FollowUntil([&] { return Pointed() != nullptr; });
  EXPECT_EQ(Pointed().get(), BottomButton(MenuIndex::Shop));
}

TEST_F(MainTutorialManagerTest, FurnitureTourGivesWayWhenThePlayerClosesTheMenuInsteadOfChoosing) {
  save.flag().SetFlagOn(ViewGiftTutorial);
  CheckUnlock();
  ASSERT_TRUE(tours().isRunning());
  FollowUntil([&] { return Pointed() && Pointed()->Get<UIToggle>(); });
  // A press that turns the piece off leaves the player free to choose one, or to go elsewhere.
  const Handle<UIToggle> first = Pointed()->Get<UIToggle>();
  first->SetOnWithoutEvent(true);
  first->OnPointerClick();
  Seconds(1);
  EXPECT_TRUE(tours().isRunning());
  EXPECT_EQ(Mgr::UI().lockCount(), 0) << "the player is free to choose";
  main->menuUI().HideWindow();
  Seconds(2);
  ExpectRoomGivenBack();
}

TEST_F(MainTutorialManagerTest, GiftTourCutShortAtThePetGivesTheCameraBack) {
  save.play().rankData.qorvRank = 2;
  save.flag().SetFlagOn(ViewFurnitureTutorial);
  CheckUnlock();
  ASSERT_TRUE(tours().isRunning());
  const Handle<Character> pet = main->room->chara->target;
  FollowUntil([&] {
    const Handle<MainTutorial> overlay = Scenes::Find<MainTutorial>();
    return overlay && overlay->pointedCharacter();
  });
  EXPECT_EQ(main->draggableCamera->target.get(), &pet->node());
  // The pet wanders off (out on an errand, say) before the player taps it.
  pet->node().SetActive(false);
  Seconds(1);
  ExpectRoomGivenBack();
  EXPECT_FALSE(main->draggableCamera->target) << "the camera is the room's again";
  EXPECT_EQ(main->stateManager->currentStateType(), StateType::Main);
}

TEST_F(MainTutorialManagerTest, AWaitForAPopupOutlastsANoticeAheadOfItButNotAPressThatOpenedNothing) {
  WaitingFlow& flow = main->node().Add<WaitingFlow>();
  flow.Setup(*main, main->node().AddChild("overlay").Add<MainTutorial>());
  const auto flowLock = Mgr::UI().Locked();
  Handle<YesNoPopup> found;
  bool isDone = false;

  // A notice got to the front first: the player reads it for as long as they like, then the popup comes.
  const auto notice = NotificationPopup::Enqueue(*main->popupManager, "check", "check");
  const auto awaited = main->popupManager->AddStack<YesNoPopup>();
  owner.StartRoutine(AwaitYesNo(flow, &found, &isDone));
  Seconds(2 * MainTutorialBase::OpenLimit);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(Mgr::UI().lockCount(), 0) << "the player can close the notice";
  notice->Close();
  Seconds(1);
  ASSERT_TRUE(isDone);
  EXPECT_EQ(found.get(), awaited.get());
  EXPECT_EQ(Mgr::UI().lockCount(), 1);
  awaited->Close();
  Seconds(1);

  // A notice and nothing behind it: the press opened nothing, and the wait gives up at the limit.
  isDone = false;
  NotificationPopup::Enqueue(*main->popupManager, "check", "check");
  owner.StartRoutine(AwaitYesNo(flow, &found, &isDone));
  Seconds(MainTutorialBase::OpenLimit + 1);
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(found);
}

}  // namespace
