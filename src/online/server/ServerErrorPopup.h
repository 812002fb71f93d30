#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Reports a failed call to the back end, with its error code. Only its button closes it: a button that was
/// given an action runs only that, and the action closes the popup.
class ServerErrorPopup : public YesNoPopupBase {
public:
  Action onYes, onNo;

  /// Opens one in front of everything else.
  static Handle<ServerErrorPopup> Push(std::string_view contentKey, std::string_view errorCode);

  void SetContent(std::string_view text) { _contentText->SetText(text); }
  /// The message line shows only while there is a message.
  void SetErrorCode(std::string_view errorCode, std::string_view errorMsg = "");
  void SetBtnText(std::string_view text) { okButton->node().GetInChildren<UIText>()->SetText(text); }
  void SetYesCallback(Action action) { onYes = std::move(action); }
  void SetNoCallback(Action action) { onNo = std::move(action); }

  void OnOkPressed() override { onYes ? Action(onYes)() : Close(); }
  void OnNoPressed() override { onNo ? Action(onNo)() : Close(); }
  void OnCreated() override;

private:
  Handle<UIText> _contentText, _errorCodeText, _errorMsgText;
};
