/*
 * Keeps the boot waiting until the server's title data is readable and lets the player in.
 * CheckTitleData fetches it, Process fills the schedule tables and shows any maintenance or update
 * popup, and the verdict decides whether to go on or fetch again. The schedules and the server
 * version are stored as a side effect, for use after the boot.
 */
#include "flow/boot/TitleData.h"

#include "activities/events/QorvEventManager.h"
#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"
#include "flow/version/VersionManager.h"
#include "online/config/Links.h"
#include "online/server/LooseJson.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/ForceUpdatePopup.h"
#include "ui/popup/general/MaintenancePopup.h"

namespace {

constexpr float PauseSecs = 1;
constexpr int SilentFailures = 3;

// A missing key reads as empty text, so the readers below treat absent and blank alike.
std::string Value(const platform::DataAnswer& title, const std::string& key) {
  return title.Find(key).value_or("");
}

std::string Member(const Json& object, const std::string& key) {
  return object.is_object() && object.contains(key) ? LooseJson::AsText(object[key]) : "";
}

std::optional<TitleStatus::Maintenance> ReadMaintenance(const std::string& text,
                                                        const std::string& language) {
  // No notice is not the same as a notice that is off: Process calls the data unreadable without
  // one.
  if (IsBlank(text)) return std::nullopt;
  const Json notice = LooseJson::Parse(text);
  const std::optional<bool> isOn = LooseJson::AsBool(Member(notice, "isInMaintenance"));
  if (!isOn) {
    Log::Error("Title data -> maintenanceに不正な値が入力されています");
    return std::nullopt;
  }
  // The messages are taken as text and parsed again, giving an object keyed by language.
  const Json messages = LooseJson::Parse(Member(notice, "message"));
  const std::optional<DateTime> endTime = DateTime::Parse(Member(notice, "endTime"));
  // A language without a message of its own falls back to English. An end time that cannot be
  // parsed stays empty, and the notice still counts.
  return TitleStatus::Maintenance{*isOn, endTime ? std::optional(endTime->ToLocalTime()) : std::nullopt,
                                  Member(messages, messages.contains(language) ? language : "en")};
}

bool ReadSchedules(const platform::DataAnswer& title) {
  bool isWhole = !IsBlank(Value(title, "sheetVersionInfo"));
  // The &= does not stop at the first failure, so each table is read even when an earlier one is
  // bad.
  isWhole &= ReadSchedule(Value(title, "eventHoldInfo"), Mgr::Event().eventHoldInfoTable);
  isWhole &= ReadSchedule(Value(title, "fortuneHoldInfo"), Defines().fortune.fortuneHoldInfoTable);
  isWhole &= ReadSchedule(Value(title, "shopHoldInfo"), Defines().shopHoldInfoTable);
  isWhole &= ReadSchedule(Value(title, "dailyBonusHoldInfo"), Defines().dailyBonusHoldInfoTable);
  return isWhole;
}

Routine<> ShowMaintenance(TitleStatus::Maintenance notice) {
  const Handle<MaintenancePopup> popup = Mgr::Popup().AddStack<MaintenancePopup>();
  popup->Setup(notice.endTime, notice.message);
  co_await popup->Closed();
}

Routine<> DemandUpdate(QorvVersion newest) {
  const Handle<ForceUpdatePopup> popup = Mgr::Popup().AddStack<ForceUpdatePopup>();
  popup->SetHeader(Localize("check"));
  popup->SetContent(Localize("new_update_popup", newest.ToNoPrefixString()));
  // Opening the store also closes the popup, which lets the routine end and the title data be
  // fetched again.
  popup->SetYesCallback([popup] {
    Links::OpenStoreUrl();
    popup->Close();
  });
  co_await popup->Closed();
}

enum class Verdict { Open, Shut, Unreadable };

/// Shows the player whatever shuts them out.
Routine<Verdict> Process(platform::DataAnswer title) {
  const TitleStatus status = TitleStatus::Read(title, Mgr::Local().usingLangCode());
  const bool isInMaintenance = status.maintenance && status.maintenance->isOn;
  // Only a higher server version shuts the player out; an equal or lower one does not.
  const bool isOutdated = status.version && status.version->IsHigherThan(Mgr::Version().currentVersion());
  Mgr::Version().serverVersion = status.version;
  if (isInMaintenance) co_await ShowMaintenance(*status.maintenance);
  if (isOutdated) co_await DemandUpdate(*status.version);
  // ReadSchedules stands first so that the tables are filled even when the notice or the version
  // is missing.
  const bool isWhole = ReadSchedules(title) && status.maintenance && status.version;
  // Being shut out wins over unreadable data, since the player has already been told why.
  if (isInMaintenance || isOutdated) co_return Verdict::Shut;
  co_return isWhole ? Verdict::Open : Verdict::Unreadable;
}

}  // namespace

TitleStatus TitleStatus::Read(const platform::DataAnswer& title, const std::string& language) {
  return {ReadMaintenance(Value(title, "maintenance"), language),
          QorvVersion::TryParse(Value(title, "version"))};
}

Routine<> Boot::CheckTitleData() {
  // The pause stands in the loop's step, so the first fetch starts at once and each later one a
  // second after the last attempt was dealt with.
  for (int failures = 0;; co_await WaitSeconds(PauseSecs)) {
    const auto answer = co_await Mgr::Server().FetchTitleData();
    const Verdict verdict = co_await Process(answer.content);
    if (verdict == Verdict::Open) co_return;
    // Maintenance or an old version is a proper answer from the server and starts the count again.
    failures = verdict == Verdict::Shut ? 0 : failures + 1;
    // Two unreadable answers in a row pass silently. The third brings up the retry popup, and so
    // does each one after it until the count is reset.
    if (failures >= SilentFailures)
      co_await OfferRetry(answer.isError ? answer.errorName() : "InvalidTitleData");
  }
}
