#include "online/friends/profile/NameEditPopup.h"

#include "core/save/SaveManager.h"
#include "engine/widgets/InputField.h"
#include "flow/Mgr.h"
#include "online/server/Connecting.h"
#include "online/server/ServerManager.h"
#include "pet/list/CharaNameEditPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

void NameEditPopup::OnCreated() {
  const Widget field =
      Field("playerNameField", Localize("friend_editname_hint"), maxCharacter).Grow().Bind(_inputField);
  Window("playerNameEdit",
         {Row({Icon("icon/pencil", 88), field}),
          Note(Localize("friend_editname_wordcount_content", maxFullAngleCharacter, maxCharacter)),
          Answers(Localize("cancel"), Localize("ok"))})
      .Become(node());
  SetHeader(Localize("friend_editname_header"));
}

void NameEditPopup::Setup(std::string nowName, Action onNameChanged) {
  _onNameChanged = std::move(onNameChanged);
  _inputField->SetText(nowName);
  _nowName = _inputField->text();
  _inputField->Focus();
}

void NameEditPopup::OnOkPressed() {
  const std::string name = _inputField->text();
  if (name == _nowName) return Close();
  using Verdict = CharaNameEditPopup::Verdict;
  switch (CharaNameEditPopup::Judge(name)) {
    case Verdict::Accepted:
      StartRoutine(UpdateUserName(name));
      return;
    case Verdict::WrongLength:
      return Refuse("friend_editname_wordcount_header",
                    Localize("friend_editname_wordcount_content", maxFullAngleCharacter, maxCharacter));
    case Verdict::Undrawable:
      return Refuse("check", Localize("friend_editname_hasNGword_content"));
    case Verdict::Banned:
      return Refuse("friend_editname_hasNGword_header", Localize("friend_editname_hasNGword_content"));
  }
}

void NameEditPopup::Refuse(std::string_view headerKey, std::string_view text) {
  const Handle<NotificationPopup> notice = popupManager->PushStack<NotificationPopup>();
  notice->Setup(Localize(headerKey), text);
  // The notice is shorter than this dialog, whose title would peek out above it.
  node().SetActive(false);
  notice->OnHide(*this, [this] {
    if (!isOpen()) return;
    node().SetActive(true);
    _inputField->Focus();
  });
}

Routine<> NameEditPopup::UpdateUserName(std::string newName) {
  const auto answer = co_await WhileConnecting(Mgr::Server().UpdateUserName(newName));
  if (answer.isError) {
    co_await NotificationPopup::Push(Mgr::Popup(), "friend_connectError_header",
                                     "friend_connectError_content")
        ->Closed();
    co_return Close();
  }
  Mgr::Save().user().userName = newName;
  Mgr::Save().user().hasNameChanged = true;
  Mgr::Save().Save(SaveFile::User);
  if (_onNameChanged) _onNameChanged();
  Close();
}
