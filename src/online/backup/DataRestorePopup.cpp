/*
 * A form of two text entries feeds DataRestoreFlow::StartAsyncWithKey. Each change to either entry
 * runs CheckFilled, which decides whether the OK button can be pressed, and OnOkPressed then hands
 * over both texts in capitals. Nothing here closes the popup once the routine has started.
 */
#include "online/backup/DataRestorePopup.h"

#include "core/util/StringExtensions.h"
#include "flow/Mgr.h"
#include "online/backup/DataRestoreFlow.h"

using namespace kit;

namespace {

// Room for the key as the sample shows it: sixteen characters and three spaces make 19.
constexpr int LongestEntry = 32;

std::string ToUpper(std::string text) {
  // A negative char passed straight to toupper would be undefined behaviour, hence the step
  // through unsigned char.
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

Widget Entry(std::string name, std::string_view labelKey, std::string shape, Handle<InputField>& field) {
  return Column(
             {Note(Localize(labelKey)), Field(std::move(name), std::move(shape), LongestEntry).Bind(field)})
      .Spacing(8);
}

}  // namespace

void DataRestorePopup::OnCreated() {
  showClose = true;
  const Widget warning =
      Row({Icon("icon/warning", 88), Label(Localize("data_restore_warning"), 34).Left().Grow()});
  Window("dataRestore", {Body(Localize("data_restore_content")),
                         Entry("restoreUserId", "transmit_user_id", "XXXXXXXXXXXX", _userIdInputField),
                         Entry("restoreKey", "backup_key", "XXXX XXXX XXXX XXXX", _keyInputField),
                         warning.Padding(24).Backed(), OkButton(Localize("config_restore"))})
      .Become(node());
  SetHeader(Localize("data_restore_header"));
  for (const Handle<InputField>& field : {_userIdInputField, _keyInputField})
    Listen(field->onValueChanged, [this](const std::string&) { CheckFilled(); });
  // No listener has run yet, so the button's first state has to be set by hand.
  CheckFilled();
}

void DataRestorePopup::CheckFilled() {
  const auto isFilled = [](const InputField& field) { return !RemoveWhitespace(field.text()).empty(); };
  okButton->interactable = isFilled(*_userIdInputField) && isFilled(*_keyInputField);
}

void DataRestorePopup::OnOkPressed() {
  const std::string userId = ToUpper(_userIdInputField->text());
  // The key may be typed in groups: "abcd efgh" becomes "ABCDEFGH".
  const std::string key = ToUpper(RemoveWhitespace(_keyInputField->text()));
  Mgr::GS().StartRoutine(DataRestoreFlow::StartAsyncWithKey(userId, key));
}
