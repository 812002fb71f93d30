/*
 * Has a character in the room mention another player, at most once for a report. Check chooses
 * between a visit and the likes received, and both go through Mention, which finds a speaker,
 * completes the context and has the chosen line spoken. Without a speaker or a fitting line,
 * nothing is said.
 */
#include "pet/speech/OtherPlayerSerifFlow.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/friends/LikesReport.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/MsgManager.h"
#include "room/Room.h"

namespace OtherPlayerSerifFlow {
namespace {

void Mention(Main& main, std::string_view userName, MsgContext context) {
  const Handle<Character> speaker = main.room->chara->ChooseTalkableCharacterRandomly();
  if (!speaker) return;
  context.chara = speaker->data;
  context.SetFriendName(userName);
  if (const SerifBase* line = Mgr::Msg().ChooseSerif(context))
    speaker->WelcomeTalk(Mgr::Msg().Format(*line, context));
}

}  // namespace

void Check(Main& main, LikesReport& report) {
  // The order matters: a report not yet fetched stays unmarked and can be tried again, while a
  // fetched one is marked even if it turns out to hold no known user.
  if (!report.isFetched || std::exchange(report.hasAlreadyReportedByChara, true)) return;
  if (!report.hasKnownUser()) return;
  const std::string name = report.knownUserInfo->UserName();
  // Draws 0 or 1, so each kind of remark comes up about half the time.
  if (Random::Range(0, 2) == 0) {
    ReportOnOtherPlayerVisit(main, name);
  } else {
    ReportGetOtherPlayerGood(main, name, report.knownUserLikes);
  }
}

void ReportOnOtherPlayerVisit(Main& main, std::string_view userName) {
  Mention(main, userName, {.type = ContextType::OnOtherPlayerVisit});
}

void ReportGetOtherPlayerGood(Main& main, std::string_view userName, int likes) {
  Mention(main, userName, {.type = ContextType::GetOtherPlayerGood, .intValue = likes});
}

}  // namespace OtherPlayerSerifFlow
