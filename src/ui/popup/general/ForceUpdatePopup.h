#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Says that a newer version is needed. Given an action, its button runs only that.
class ForceUpdatePopup : public PopUpWindowBase {
public:
  void SetContent(std::string_view text) { _contentText->SetText(text); }
  void SetYesCallback(Action onYes) { _onYes = std::move(onYes); }

  void OnOkPressed() override { _onYes ? _onYes() : Close(); }
  void OnCreated() override;

private:
  Handle<UIText> _contentText;
  Action _onYes;
};
