/*
 * Checks a typed name and hands it on, closes, or tells the player why it was refused. Begin must
 * follow Build, because it fills the field and keeps the field's own version of the name for
 * comparison. OnOkPressed then lets the verdict of Judge choose between Accept and Refuse.
 */
#include "ui/popup/general/NameEditPopupBase.h"

#include "core/defines/DefineManager.h"
#include "core/util/StringExtensions.h"
#include "engine/base/Utf.h"
#include "engine/widgets/InputField.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

void NameEditPopupBase::Build(const Look& look) {
  const Widget field =
      Field(std::string(look.field), Localize(look.hintKey), MaxCharacter).Grow().Bind(_inputField);
  Window(std::string(look.window),
         {Row({Icon("icon/pencil", 88), field}),
          Note(Localize("friend_editname_wordcount_content", MaxFullAngleCharacter, MaxCharacter)),
          Answers(Localize("cancel"), Localize("ok"))})
      .Become(node());
  SetHeader(Localize(look.headerKey));
}

void NameEditPopupBase::Begin(std::string currentName) {
  _inputField->SetText(currentName);
  // A long name is cut short in the field; leaving that alone is no change.
  _nowName = _inputField->text();
  _inputField->Focus();
}

NameEditPopupBase::Verdict NameEditPopupBase::Judge(std::string_view name) {
  const int length = Utf::Utf16Length(name);
  // Length is counted in UTF-16 units, so a character outside the basic plane counts as two. From
  // 2 to 6 units pass whatever their byte count; longer names need a count of 10 at most. Thus 8
  // units with a count of 10 pass, while 7 units with a count of 11 do not.
  if (length < 2 || (length > MaxFullAngleCharacter && GetByteCount(name) > MaxCharacter))
    return Verdict::WrongLength;
  if (!Defines().localization.ContainsFontChars(name)) return Verdict::Undrawable;
  const bool isBanned =
      Defines().ngWordTable.HasNGwords(name) || name.find(DefineManager::spChara) != name.npos;
  return isBanned ? Verdict::Banned : Verdict::Accepted;
}

void NameEditPopupBase::OnOkPressed() {
  const std::string name = _inputField->text();
  // Compared before it is judged, so an unchanged name closes the dialog even if it would be
  // refused today.
  if (name == _nowName) return Close();
  switch (Judge(name)) {
    case Verdict::Accepted:
      return Accept(name);
    case Verdict::WrongLength:
      return Refuse("friend_editname_wordcount_header",
                    Localize("friend_editname_wordcount_content", MaxFullAngleCharacter, MaxCharacter));
    case Verdict::Undrawable:
      return Refuse("check", Localize("friend_editname_hasNGword_content"));
    case Verdict::Banned:
      return Refuse("friend_editname_hasNGword_header", Localize("friend_editname_hasNGword_content"));
  }
}

void NameEditPopupBase::Refuse(std::string_view headerKey, std::string_view text) {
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
