#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Tells the player something, with an optional picture.
class NotificationPopup : public PopUpWindowBase {
public:
  void Setup(std::string_view header, std::string_view text);
  void SetupLocal(std::string_view headerKey, std::string_view textKey);
  void SetImage(Sprite picture);

  void OnCreated() override;

private:
  Handle<UIText> _mainText;
  Handle<UIImage> _contentImage;
};
