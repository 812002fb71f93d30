#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Shows the photo just taken, and offers to share it as often as the player likes.
class ScreenshotSharePopup : public YesNoPopupBase {
public:
  void SetSprite(Sprite picture);
  void SetText(std::string text) { _shareText = std::move(text); }

  void OnOkPressed() override;
  void OnCreated() override;
  void OnAppPause(bool isPaused) override;

private:
  Handle<UIImage> _screenshotImage;
  std::string _shareText;
};
