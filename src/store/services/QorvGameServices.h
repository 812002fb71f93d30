#pragma once

#include "core/types/FlagType.h"
#include "core/types/Rarity.h"
#include "engine/scene/Component.h"

/// Achievements and the leaderboard. Each check reports the current counters, so nothing is queued while
/// the player is signed out; an achievement that the platform accepted as complete is flagged, unsaved,
/// and never reported again.
class QorvGameServices : public Component {
public:
  static std::string ServiceName();
  void Setup();
  void Login();

  void ShowLeaderBoardUI();
  void ShowAchievementUI();
  void ShowErrorPopup();

  void ReportLeaderboard();
  void CheckGraduateAchievement(Rarity rarity);
  void CheckVorlaAchievement();
  void CheckCharacterAchivement();
  void CheckFortuneAchivement(Rarity rarity);
  /// The one check that reports without looking at the sign-in.
  void CheckPlayAchievement();
  void CheckShoppingAchievement();

private:
  void Report(FlagType achievement, double percent = 100);
  /// For achievements with consecutive flags, one for each threshold.
  void ReportLadder(FlagType first, std::span<const int> thresholds, int counter);

  int _numberOfInitialQorv = 0;
  Connection _authChanges;
};
