#include "pet/list/CharaNameEditPopup.h"

#include "core/defines/DefineManager.h"
#include "core/util/StringExtensions.h"
#include "engine/base/Utf.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

void CharaNameEditPopup::OnCreated() {
  const Widget field =
      Field("nameField", Localize("chara_name_edit_hint"), MaxCharacter).Grow().Bind(_inputField);
  Window("charaNameEdit",
         {Row({Icon("icon/pencil", 88), field}),
          Note(Localize("friend_editname_wordcount_content", MaxFullAngleCharacter, MaxCharacter)),
          Answers(Localize("cancel"), Localize("ok"))})
      .Become(node());
  SetHeader(Localize("chara_name_edit_header"));
}

void CharaNameEditPopup::Setup(std::string currentName, NameChanged onNameChanged) {
  _onNameChanged = std::move(onNameChanged);
  _inputField->SetText(currentName);
  // A long default name is cut short in the field; leaving that alone is no change.
  _nowName = _inputField->text();
  _inputField->Focus();
}

CharaNameEditPopup::Verdict CharaNameEditPopup::Judge(std::string_view name) {
  const int length = Utf::Utf16Length(name);
  if (length < 2 || (length > MaxFullAngleCharacter && GetByteCount(name) > MaxCharacter))
    return Verdict::WrongLength;
  if (!Defines().localization.ContainsFontChars(name)) return Verdict::Undrawable;
  const bool isBanned =
      Defines().ngWordTable.HasNGwords(name) || name.find(DefineManager::spChara) != name.npos;
  return isBanned ? Verdict::Banned : Verdict::Accepted;
}

void CharaNameEditPopup::OnOkPressed() {
  const std::string name = _inputField->text();
  if (name == _nowName) return Close();
  switch (Judge(name)) {
    case Verdict::Accepted:
      return UpdateCharaName(name);
    case Verdict::WrongLength:
      return Refuse("friend_editname_wordcount_header",
                    Localize("friend_editname_wordcount_content", MaxFullAngleCharacter, MaxCharacter));
    case Verdict::Undrawable:
      return Refuse("check", Localize("friend_editname_hasNGword_content"));
    case Verdict::Banned:
      return Refuse("friend_editname_hasNGword_header", Localize("friend_editname_hasNGword_content"));
  }
}

void CharaNameEditPopup::UpdateCharaName(const std::string& name) {
  if (_onNameChanged) _onNameChanged(name);
  Close();
}

void CharaNameEditPopup::Refuse(std::string_view headerKey, std::string_view text) {
  const Handle<NotificationPopup> notice = popupManager->PushStack<NotificationPopup>();
  notice->Setup(Localize(headerKey), text);
  // The notice is shorter than this dialog, whose title would peek out above it.
  node().SetActive(false);
  notice->OnHide(*this, [this] {
    if (!isOpen()) return;  // Everything was closed at once.
    node().SetActive(true);
    _inputField->Focus();
  });
}
