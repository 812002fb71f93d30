#include "ui/popup/general/NotificationPopup.h"

#include "core/text/Localize.h"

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
  _contentImage->node().SetActive(static_cast<bool>(picture));
  _contentImage->sprite = std::move(picture);
}
