#pragma once

#include "core/types/Birthday.h"
#include "online/birthday/FTextScrollView.h"
#include "ui/popup/PopUpWindowBase.h"

/// Asks for the player's birthday, on three wheels. Only a real date or the skip button closes it.
class BirthdayPopup : public PopUpWindowBase {
public:
  bool isSkip = false;

  /// Skipping gives an unset birthday.
  void Setup(std::function<void(const Birthday&)> onBirthdayInput);

  void OnOkPressed() override;
  void OnSkipPressed();
  void OnCreated() override;

private:
  std::optional<Birthday> chosenDate() const;
  void CheckValidation();
  void OnCursorMoved();

  Handle<FTextScrollView> _yearInput, _monthInput, _dayInput;
  Handle<UIText> _errorText;
  std::function<void(const Birthday&)> _onBirthdayInput;
};
