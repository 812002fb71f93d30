/*
 * Signs the player in to the platform's game service and sends it a score and achievement progress
 * worked out from the save's counters. The achievement checks go through Report, which drops those
 * already flagged and starts a routine that awaits the platform's answer. Only an accepted report
 * of 100 percent or more sets the flag, so a failed or partial one goes out again at the next
 * check. Setup has to run before CheckVorlaAchievement, which subtracts the number counted there.
 */
#include "store/services/QorvGameServices.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "core/text/Localize.h"
#include "core/types/Achievements.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "platform/GameServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

platform::GameServices& Services() {
  return platform::Get<platform::GameServices>();
}

/// The platform knows an achievement by the rest of its flag's name.
std::string IdOf(FlagType achievement) {
  // Cuts off twelve characters without comparing them: Achievement_graduate_1 becomes graduate_1.
  // A flag without that prefix would lose the start of its name, and substr throws on a name
  // shorter than the prefix.
  return EnumName(achievement).substr(std::string_view("Achievement_").size());
}

// An error ends the logging early, so status and player are written only for a change without one,
// and the player only once authenticated.
void LogAuthChange(const platform::AuthChange& change) {
  if (change.error) return Log::Error("Failed login with error : {}", *change.error);
  Log::Info("Received auth status change event");
  Log::Info("Auth status: {}", change.status);
  if (change.status == platform::AuthStatus::Authenticated) Log::Info("Local player: {}", change.localPlayer);
}

Routine<> SubmitProgress(FlagType achievement, double percent) {
  const auto error = co_await Services().ReportProgress(IdOf(achievement), percent);
  if (error) co_return Log::Info("Request to submit progress failed with error. Error: {}", *error);
  // Reached only after the platform accepted the report. At 99.9 percent the flag stays off, so
  // later progress can still be sent.
  if (percent >= 100) Mgr::Save().flag().SetFlagOn(achievement);
  Log::Info("Request to submit progress finished successfully.");
}

Routine<> SubmitScore(int score) {
  const auto error = co_await Services().ReportScore("graduate_count", score);
  if (error) co_return Log::Info("Request to submit score failed with error: {}", *error);
  Log::Info("Request to submit score finished successfully.");
}

// Takes the view's routine by value, so that this routine owns it while waiting. The closing line
// is kept as a bare pointer and has to outlive the view, as a string literal does.
Routine<> ShowView(Routine<> view, const char* closingLine) {
  co_await view;
  Log::Info("{}", closingLine);
}

}  // namespace

std::string QorvGameServices::ServiceName() {
  return Localize("gameservices_android");
}

void QorvGameServices::Setup() {
  _numberOfInitialQorv =
      static_cast<int>(std::ranges::count(Defines().vorlaTable, QorvUnlockType::Initial, &Vorla::unlockType));
}

void QorvGameServices::Login() {
  // Connected before SignIn, so that a change raised during that call already reaches the log.
  _authChanges = Services().onAuthChange.Connect(LogAuthChange);
  if (!Services().isAvailable()) return Log::Info("Game Services is not available.");
  Services().SignIn();
}

void QorvGameServices::ShowLeaderBoardUI() {
  StartRoutine(ShowView(Services().ShowLeaderboard(), "Leaderboards UI closed"));
}

void QorvGameServices::ShowAchievementUI() {
  StartRoutine(ShowView(Services().ShowAchievements(), "Achievements view closed"));
}

void QorvGameServices::ShowErrorPopup() {
  Mgr::Popup().PushStack<NotificationPopup>()->Setup(Localize("gameservices_failed_header", ServiceName()),
                                                     Localize("gameservices_failed_content", ServiceName()));
}

void QorvGameServices::ReportLeaderboard() {
  if (Services().isSignedIn()) StartRoutine(SubmitScore(Mgr::Save().chara().totalMadeCharacterSize()));
}

void QorvGameServices::CheckGraduateAchievement(Rarity rarity) {
  if (!Services().isSignedIn()) return;
  // Goes out for a graduation of whatever rarity. The other two do not build on each other: an
  // UltraRare one reports graduate_1 and graduate_3, but not graduate_2.
  Report(FlagType::Achievement_graduate_1);
  if (rarity == Rarity::SuperRare) Report(FlagType::Achievement_graduate_2);
  if (rarity == Rarity::UltraRare) Report(FlagType::Achievement_graduate_3);
}

void QorvGameServices::CheckVorlaAchievement() {
  if (!Services().isSignedIn()) return;
  const int unlocked = static_cast<int>(Mgr::Save().flag().unlockedVorlaSet().size());
  // Entries that the table marks as Initial do not count towards the goal: with 10 of them, 13
  // unlocked count as 3.
  ReportLadder(FlagType::Achievement_vorla, VorlaThreshold, unlocked - _numberOfInitialQorv);
}

void QorvGameServices::CheckCharacterAchivement() {
  if (!Services().isSignedIn()) return;
  const int unlocked = static_cast<int>(Mgr::Save().flag().unlockedCharaSet().size());
  ReportLadder(FlagType::Achievement_character_1, CharacterThresholds, unlocked);
}

void QorvGameServices::CheckFortuneAchivement(Rarity rarity) {
  if (!Services().isSignedIn()) return;
  ReportLadder(FlagType::Achievement_fortune_1, FortuneThresholds,
               Mgr::Save().play().mission.numberOfFortuneDraw);
  // Judged by the rarity passed in alone, while the ladder above follows the total in the save.
  if (rarity == Rarity::UltraRare) Report(FlagType::Achievement_fortune_rare);
}

void QorvGameServices::CheckPlayAchievement() {
  ReportLadder(FlagType::Achievement_play_1, PlayThresholds, Mgr::Save().play().mission.numberOfLoginDays);
}

void QorvGameServices::CheckShoppingAchievement() {
  if (!Services().isSignedIn()) return;
  ReportLadder(FlagType::Achievement_shopping_1, ShoppingThresholds,
               Mgr::Save().play().mission.numberOfShopping);
}

void QorvGameServices::Report(FlagType achievement, double percent) {
  if (!Mgr::Save().flag().IsFlagOn(achievement)) StartRoutine(SubmitProgress(achievement, percent));
}

/// Every rung reports its share with the fraction kept, so that the platform's progress moves alike on
/// each rung; a rung completes, and its flag is set, once the counter reaches its threshold.
void QorvGameServices::ReportLadder(FlagType first, std::span<const int> thresholds, int counter) {
  // The flag moves up by one with each threshold, so the enum's order and the order of the
  // thresholds have to match.
  int flag = ToInt(first);
  // The 100.0 keeps the division out of whole numbers. With thresholds 10 and 50, a counter of 20
  // reports 200 and 40 percent: the share is not capped, and SubmitProgress takes anything from
  // 100 up as complete.
  for (const int threshold : thresholds) Report(static_cast<FlagType>(flag++), 100.0 * counter / threshold);
}
