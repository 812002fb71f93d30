/*
 * Passes the name that the base popup accepts to the callback given in Setup, if there is one, and
 * closes the popup afterwards.
 */
#include "pet/list/CharaNameEditPopup.h"

void CharaNameEditPopup::OnCreated() {
  Build({.window = "charaNameEdit",
         .field = "nameField",
         .hintKey = "chara_name_edit_hint",
         .headerKey = "chara_name_edit_header"});
}

void CharaNameEditPopup::Setup(std::string currentName, NameChanged onNameChanged) {
  _onNameChanged = std::move(onNameChanged);
  Begin(std::move(currentName));
}

void CharaNameEditPopup::UpdateCharaName(const std::string& name) {
  if (_onNameChanged) _onNameChanged(name);
  Close();
}
