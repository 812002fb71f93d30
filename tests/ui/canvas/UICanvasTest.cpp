/*
 * Tests the canvas as a whole: conversions from room to screen, the yes/no dialog, and parts that
 * are shown again while they hide. The timed tests step the engine to a moment inside an
 * animation, act there, then run past its end to see what remains.
 */
#include "engine/scene/Screen.h"
#include "ui/HudTest.h"

using UICanvasTest = HudTest;

TEST_F(UICanvasTest, APointOfTheRoomKeepsItsPlaceOnTheScreenThroughEveryConversion) {
  const CanvasWorldConverter& converter = *ui.converter;
  const Vec3 point{3, 1, -2};
  // OnScreen gives pixels, and dividing by the scale gives canvas units: at a scale of 2, pixel
  // 300 is unit 150.
  const Vec2 inCanvasUnits = OnScreen(point) / ui.canvas().scaleFactor();
  EXPECT_LT(
      glm::distance(Vec2(main.uiCamera->WorldToScreen(converter.mainToUICamera(point))), OnScreen(point)),
      0.01f);
  EXPECT_LT(glm::distance(Vec2(converter.mainToUIScreen(point, ui.canvas())), inCanvasUnits), 0.01f);
  EXPECT_LT(glm::distance(Vec2(converter.mainToScreen(point, ui.canvas())), inCanvasUnits), 0.01f);
  const float right = converter.screenToUICamera({Screen::size(), 0}).x;
  EXPECT_NEAR(converter.gamePlayRightX(), right - CanvasWorldConverter::mergin, 0.001f);
}

TEST_F(UICanvasTest, TheDialogAnswersAtOnceAndEndsItsWaitAfterFolding) {
  YesNoDialog& dialog = *ui.yesNoDialog;
  int yeses = 0;
  dialog.SetYesCallback([&] { ++yeses; });
  for (const bool isYes : {true, false}) {
    const Task<> wait = owner.StartRoutine(dialog.ShowAndWait());
    Seconds(1.5f);
    isYes ? dialog.OnYesButton() : dialog.OnNoButton();
    // The answer can be read at once, but the wait lasts until the dialog has folded: still
    // running after 0.9 s, over by 1.1 s.
    EXPECT_EQ(dialog.isYes(), isYes);
    Seconds(0.9f);
    EXPECT_TRUE(wait.isRunning());
    Seconds(0.2f);
    EXPECT_FALSE(wait.isRunning() || dialog.node().isActive());
  }
  // Both answers were given, and only the yes ran the callback.
  EXPECT_EQ(yeses, 1);
}

TEST_F(UICanvasTest, WhatIsShownAgainWhileItLeavesStays) {
  ui.charaCard->Show();
  ui.charaActionUI->Show();
  ui.yesNoDialog->Show();
  Seconds(1);
  ui.charaCard->Hide();
  ui.charaActionUI->Hide();
  ui.yesNoDialog->Hide();
  // Three frames are enough for the hiding to start but not to finish.
  Frames(3);
  ui.charaCard->Show();
  ui.charaActionUI->Show();
  ui.yesNoDialog->Show();
  Seconds(2);
  EXPECT_TRUE(ui.charaCard->node().isActive());
  EXPECT_TRUE(ui.charaActionUI->node().isActive());
  EXPECT_TRUE(ui.yesNoDialog->node().isActive());
  EXPECT_FALSE(ui.yesNoDialog->isSelected()) << "the fold that was cut short must not end the question";
}
