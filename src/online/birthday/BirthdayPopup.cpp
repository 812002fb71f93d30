/*
 * Three wheels of text are read back as numbers and joined into a Birthday. Every move of a wheel
 * checks the date again, which switches the OK button and the error line together. OK and skip
 * both report through the callback given to Setup and then close. Setup fills the wheels that
 * OnCreated binds, so it has to come second.
 */
#include "online/birthday/BirthdayPopup.h"

#include <algorithm>

#include "flow/Mgr.h"

namespace {

constexpr int OldestYear = 1900;

/// A blank line, which the wheel starts on, then the numbers from `first` to `last` (either way round).
void FillWheel(FTextScrollView& wheel, int first, int last, const char* blank) {
  std::vector<std::string> texts{blank};
  const int step = first <= last ? 1 : -1;
  // Testing for inequality lets one loop count both ways: 1 to 12 stops at 13, and a wheel that
  // runs down to 1900 stops at 1899.
  for (int number = first; number != last + step; number += step) texts.push_back(std::to_string(number));
  wheel.UpdateData(std::move(texts));
  wheel.SelectCell(0);
}

/// 0 on the blank line.
int NumberOn(const FTextScrollView& wheel) {
  // The dashes of a blank line hold no digits, for which atoi gives 0.
  return std::atoi(wheel.currentText().c_str());
}

}  // namespace

void BirthdayPopup::OnCreated() {
  using namespace kit;
  allowBackgroundClose = false;
  const auto wheel = [](const char* name, std::string_view labelKey, int arrowStride,
                        Handle<FTextScrollView>& input) {
    return Column({Note(Localize(labelKey)), Box().Add<FTextScrollView>(arrowStride).Named(name).Bind(input)})
        .Spacing(4)
        .Grow();
  };
  const Widget skip =
      Button("birthdaySkip", Localize("skip"), Style::Quiet).OnClick([this] { OnSkipPressed(); });
  Window("birthday",
         {Body(Localize("birthday_note")),
          Row({wheel("year", "birthday_year", 10, _yearInput),
               wheel("month", "birthday_month", 1, _monthInput), wheel("day", "birthday_day", 1, _dayInput)}),
          Note(Localize("birthday_error")).TextColor(Theme::DeepPink).Bind(_errorText),
          Row({skip.Grow(), OkButton().Grow()})})
      .Become(node());
  SetHeader(Localize("birthday_header"));
}

void BirthdayPopup::Setup(std::function<void(const Birthday&)> onBirthdayInput) {
  _onBirthdayInput = std::move(onBirthdayInput);
  // Newest first: the years a player is most likely born in are the nearest.
  FillWheel(*_yearInput, std::max(Clock::Now().year(), OldestYear), OldestYear, "----");
  FillWheel(*_monthInput, 1, 12, "--");
  // The wheel offers 31 days whatever the month; a date such as 31 February is turned down by
  // chosenDate.
  FillWheel(*_dayInput, 1, 31, "--");
  // Attached only after the filling, because SelectCell reports its change and would play the
  // switch sound three times as the popup is set up. That is also why CheckValidation is called
  // directly below.
  for (const auto& wheel : {_yearInput, _monthInput, _dayInput})
    wheel->onIndexChanged = [this](int) { OnCursorMoved(); };
  CheckValidation();
}

std::optional<Birthday> BirthdayPopup::chosenDate() const {
  const Birthday date{NumberOn(*_yearInput), NumberOn(*_monthInput), NumberOn(*_dayInput)};
  return Birthday::IsValidDate(date.year, date.month, date.day) ? std::optional(date) : std::nullopt;
}

void BirthdayPopup::CheckValidation() {
  okButton->interactable = chosenDate().has_value();
  _errorText->SetAlpha(okButton->interactable ? 0 : 1);  // It keeps its room, so the wheels hold still.
}

void BirthdayPopup::OnCursorMoved() {
  Mgr::Audio().PlaySound(AudioManager::switch1);
  CheckValidation();
}

void BirthdayPopup::OnOkPressed() {
  if (const auto date = chosenDate(); date && _onBirthdayInput) _onBirthdayInput(*date);
  isSkip = false;
  Close();
}

void BirthdayPopup::OnSkipPressed() {
  isSkip = true;
  // The empty braces make the unset birthday that stands for a skip.
  if (_onBirthdayInput) _onBirthdayInput({});
  Close();
}
