#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Shows the two codes that a restore asks for.
class BackupKeyPopup : public PopUpWindowBase {
public:
  void Setup(std::string_view userId, std::string_view backupKey);

  void OnCreated() override;

private:
  Handle<UIText> _userIdText, _backupKeyText;
};
