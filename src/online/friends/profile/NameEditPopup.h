#pragma once

#include "ui/popup/general/NameEditPopupBase.h"

/// Changes the name that other players see, first on the back end and then in "user.dat".
class NameEditPopup : public NameEditPopupBase {
public:
  void Setup(std::string nowName, Action onNameChanged);
  Routine<> UpdateUserName(std::string newName);

  void OnCreated() override;

private:
  void Accept(const std::string& name) override { StartRoutine(UpdateUserName(name)); }

  Action _onNameChanged;
};
