#pragma once

#include "devtools/scenes/TestScene.h"

class Main;

/// Logs in by a custom id and reads a leaderboard.
class Tests_LeaderBoardCheck : public TestScene {
public:
  std::string userId;

  Routine<> Login();
  /// One line an entry: "position:player id:last login:value".
  Routine<> GetLeaderBoard(int maxNumber, std::string statisticName, int startPosition);

  void OnCreated() override;

private:
  Handle<InputField> _userId, _count, _statistic, _start;
};

/// The gift box, filled from the back end's gifts; none shows when the read fails.
class PopupTest2 : public TestScene {
public:
  Handle<Main> main;

  Routine<> TestGift();

  void OnCreated() override;

private:
  Routine<> SetupRoom();
};
