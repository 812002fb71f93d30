#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Asks the player to wait. Its one button cancels; the back key and the backdrop do not.
class LoadingPopup : public PopUpWindowBase {
public:
  void Setup(Action onCancel);
  void SetContent(std::string_view text) { _contentText->SetText(text); }

  void OnOkPressed() override;
  void OnCreated() override;

private:
  Handle<UIText> _contentText;
  Action _onCancel;
};
