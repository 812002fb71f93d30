/*
 * Feeds a report of a known visitor named Mio to the flow and checks that the speech bubble names
 * her, once per report.
 */
#include "pet/speech/OtherPlayerSerifFlow.h"

#include "../../room/RoomTest.h"
#include "engine/text/UIText.h"
#include "online/friends/LikesReport.h"
#include "online/friends/QorvUserInfo.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/SerifCanvas.h"
#include "ui/canvas/UICanvas.h"

using OtherPlayerSerifFlowTest = RoomTest;

TEST_F(OtherPlayerSerifFlowTest, AFriendsVisitIsMentionedByNameAndOnlyOnce) {
  main.ui->serif->Setup(main);
  room.chara->CreateAndAddWanderCharacter(save.chara().mainCharaData(), false);
  LikesReport report;
  report.isFetched = true;
  report.knownUserInfo =
      std::make_shared<QorvUserInfo>("id", "Mio", DateTime(), DateTime(), std::vector<platform::Statistic>());

  OtherPlayerSerifFlow::Check(main, report);
  const std::string line = Scenes::Find<SerifWindow>()->messageText->textUI().text();
  EXPECT_NE(line.find("Mio"), line.npos) << line;

  // Six seconds let the first bubble close, so a window found afterwards could come only from the
  // second Check. The same report object goes in again.
  Seconds(6);
  OtherPlayerSerifFlow::Check(main, report);
  EXPECT_FALSE(Scenes::Find<SerifWindow>());
}
