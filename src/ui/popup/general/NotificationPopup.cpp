/*
 * Builds a notice whose picture starts hidden, and fills it with finished texts or with texts
 * looked up by key. Enqueue and Push differ only in how the manager queues the popup, and both
 * pass it to Filled. The popup may already be on show by then, since the manager can open it
 * before it returns.
 */
#include "ui/popup/general/NotificationPopup.h"

#include "core/text/Localize.h"
#include "ui/popup/PopupManager.h"

namespace {

Handle<NotificationPopup> Filled(Handle<NotificationPopup> popup, std::string_view headerKey,
                                 std::string_view textKey, Sprite picture) {
  popup->SetupLocal(headerKey, textKey);
  popup->SetImage(std::move(picture));
  return popup;
}

}  // namespace

Handle<NotificationPopup> NotificationPopup::Enqueue(PopupManager& queue, std::string_view headerKey,
                                                     std::string_view textKey, Sprite picture) {
  return Filled(queue.AddStack<NotificationPopup>(), headerKey, textKey, std::move(picture));
}

Handle<NotificationPopup> NotificationPopup::Push(PopupManager& queue, std::string_view headerKey,
                                                  std::string_view textKey, Sprite picture) {
  return Filled(queue.PushStack<NotificationPopup>(), headerKey, textKey, std::move(picture));
}

void NotificationPopup::OnCreated() {
  using namespace kit;
  Window("notification", {Icon({}, 220).Bind(_contentImage).Hidden(), Body().Bind(_mainText), OkButton()})
      .Become(node());
}

void NotificationPopup::Setup(std::string_view header, std::string_view text) {
  SetHeader(header);
  _mainText->SetText(text);
}

void NotificationPopup::SetupLocal(std::string_view headerKey, std::string_view textKey) {
  Setup(Localize(headerKey), Localize(textKey));
}

void NotificationPopup::SetImage(Sprite picture) {
  // Tested before the move below, which may leave the sprite empty. Without a picture the icon is
  // hidden and takes no part in the notice.
  _contentImage->node().SetActive(static_cast<bool>(picture));
  _contentImage->sprite = std::move(picture);
}
