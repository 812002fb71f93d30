#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Asks a question. A button that was given an action runs only that, and the action closes the popup;
/// a button without one closes it.
class YesNoPopup : public YesNoPopupBase {
public:
  void SetContent(std::string_view text) { contentText->SetText(text); }
  void SetImage(Sprite picture);
  void SetYesCallback(Action onYes) { _onYes = std::move(onYes); }
  void SetNoCallback(Action onNo) { _onNo = std::move(onNo); }

  /// Ends when the popup has closed: true if by its yes button.
  Routine<bool> Answer();

  void OnOkPressed() override;
  void OnNoPressed() override;
  void OnCreated() override;

protected:
  Handle<UIText> contentText;
  Handle<UIImage> contentImage;

private:
  void Choose(bool isYes, Action action);

  Action _onYes, _onNo;
  bool _isYes = false;
};
