#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Tells the player something, with an optional picture.
class NotificationPopup : public PopUpWindowBase {
public:
  /// Queues a notice whose texts need no arguments, to wait its turn or to open at once.
  static Handle<NotificationPopup> Enqueue(PopupManager& queue, std::string_view headerKey,
                                           std::string_view textKey, Sprite picture = {});
  static Handle<NotificationPopup> Push(PopupManager& queue, std::string_view headerKey,
                                        std::string_view textKey, Sprite picture = {});

  void Setup(std::string_view header, std::string_view text);
  void SetupLocal(std::string_view headerKey, std::string_view textKey);
  void SetImage(Sprite picture);

  void OnCreated() override;

private:
  Handle<UIText> _mainText;
  Handle<UIImage> _contentImage;
};
