#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Takes a user id and its backup key. It stays open through the restore, so that a slip can be mended.
class DataRestorePopup : public PopUpWindowBase {
public:
  void OnOkPressed() override;
  void OnCreated() override;

private:
  /// Asking the server makes sense only with both codes.
  void CheckFilled();

  Handle<InputField> _userIdInputField, _keyInputField;
};
