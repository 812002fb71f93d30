#pragma once

#include "ui/popup/PopUpWindowBase.h"

class InputField;

/// Changes the name that other players see, first on the back end and then in "user.dat".
class NameEditPopup : public YesNoPopupBase {
public:
  int maxFullAngleCharacter = 6;
  int maxCharacter = 10;

  void Setup(std::string nowName, Action onNameChanged);
  void OnOkPressed() override;
  Routine<> UpdateUserName(std::string newName);

  void OnCreated() override;

private:
  void Refuse(std::string_view headerKey, std::string_view text);

  Handle<InputField> _inputField;
  Action _onNameChanged;
  std::string _nowName;
};
