/*
 * Turns a typed code into rewards: the text is upper-cased and looked up in the reward code table,
 * and a match starts a routine that closes the popups, grants every row of the code and marks its
 * type as received. Granting and marking are saved together, and the player hears of success only
 * after that save. An unknown code, a type already received and a failed save each end in a notice
 * of their own.
 */
#include "online/rewards/RewardCodeInputPopup.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "engine/routine/Waits.h"
#include "engine/widgets/InputField.h"
#include "flow/Mgr.h"
#include "pet/reward/RewardManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

namespace {

constexpr int MaxCodeLength = 32;

// Changes ASCII letters only: 'c' - 'a' + 'A' gives 'C', while digits and the bytes of other
// characters stay as they are. The table is compared exactly, so its codes must be in upper case
// to be found.
std::string UpperCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

}  // namespace

void RewardCodeInputPopup::OnCreated() {
  const Widget field =
      Field("rewardCodeField", Localize("reward_code_hint"), MaxCodeLength).Grow().Bind(inputField);
  Window("rewardCodeEntry", {Row({Icon("icon/key", 88), field}), Note(Localize("reward_code_content")),
                             Answers(Localize("cancel"), Localize("ok"))})
      .Become(node());
  SetHeader(Localize("reward_code_header"));
}

void RewardCodeInputPopup::Setup(Handle<RewardManager> rewardManager) {
  _rewardManager = rewardManager;
  inputField->Focus();
}

// A code may have several rows, one for each reward; an unknown code gives an empty list.
std::vector<const RewardCode*> RewardCodeInputPopup::RowsOf(std::string_view code) {
  return Defines().rewardCodeTable.Where([&](const RewardCode& row) { return row.code == code; });
}

bool RewardCodeInputPopup::ExistsCode(std::string_view code) {
  return !RowsOf(code).empty();
}

void RewardCodeInputPopup::OnOkPressed() {
  // Not trimmed: a code is typed as it is printed.
  const std::string code = UpperCase(inputField->text());
  if (ExistsCode(code)) {
    // The routine gets copies of the code and the handles, and so needs nothing from this popup
    // once it is hidden.
    Mgr::GS().StartRoutine(StartRewardProcessAsync(code, _rewardManager, popupManager));
    return;
  }
  const Handle<NotificationPopup> notice = popupManager->PushStack<NotificationPopup>();
  notice->Setup(Localize("check"), Localize("reward_code_fails", code));
}

Routine<> RewardCodeInputPopup::StartRewardProcessAsync(std::string code, Handle<RewardManager> rewardManager,
                                                        Handle<PopupManager> queue) {
  // The queue outlives the entry popup, which goes with the others.
  queue->HideAllPopups();
  // Must not be empty, as its front is read below; OnOkPressed starts the routine only for a code
  // that exists.
  const std::vector<const RewardCode*> rows = RowsOf(code);
  UserData& user = Mgr::Save().user();
  // The type is what counts, not the code: two codes of one type can be used only once between
  // them. Nothing suspends between this check and the marking below, so two routines cannot both
  // pass it.
  if (user.HasReceived(rows.front()->type)) {
    queue->PushStack<NotificationPopup>()->Setup(Localize("check"), Localize("reward_code_fails_has", code));
    co_return;
  }
  // Granted and marked in memory, then written as one: a death halfway gives all of it or none. When the disk
  // refuses, nothing is granted and the code stays usable.
  const bool isSaved = SaveJournal::ChangeTogether(
      Mgr::Save(), {SaveFile::User, SaveFile::Play, SaveFile::Flag, SaveFile::Item, SaveFile::InPlay}, [&] {
        for (const RewardCode* row : rows)
          RewardManager::AddReward(row->rewardType, row->rewardId, row->value);
        user.ReceiveRewardCode(rows.front()->type);
      });
  if (!isSaved) {
    queue->PushStack<NotificationPopup>()->Setup(Localize("check"), Localize("reward_code_not_saved", code));
    co_return;
  }
  Mgr::Audio().PlaySound(AudioManager::cheerBig);
  queue->AddStack<NotificationPopup>()->Setup(Localize("congrats"), Localize(rows.front()->contentKey));
  for (const RewardCode* row : rows) {
    if (rewardManager)
      rewardManager->ShowRewardPopup(row->rewardType, row->rewardId, row->value, /*isPush=*/false);
  }
  co_await NextFrame();
}
