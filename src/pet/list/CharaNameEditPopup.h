#pragma once

#include "ui/popup/general/NameEditPopupBase.h"

/// Asks for a character's new name.
class CharaNameEditPopup : public NameEditPopupBase {
public:
  using NameChanged = std::function<void(const std::string&)>;

  /// The callback does not run when the name is left as it was.
  void Setup(std::string currentName, NameChanged onNameChanged);
  void UpdateCharaName(const std::string& name);

  void OnCreated() override;

private:
  void Accept(const std::string& name) override { UpdateCharaName(name); }

  NameChanged _onNameChanged;
};
