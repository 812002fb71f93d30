/*
 * Builds the plain offer of a present for an ad and gives the ad offers their shared ending: a
 * watched ad closes the popup and then tells the owner true, while a failed one reports false
 * through the same callback.
 */
#include "pet/reward/popups/PresentBoxPopup.h"

#include "core/text/Localize.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

void AdOfferPopup::OnAdSuccess() {
  AdPopupBase::OnAdSuccess();
  Close();
  // The owner is told last, after the popup has been asked to close; an unset callback is skipped.
  if (onAdEnd) onAdEnd(true);
}

void AdOfferPopup::OnAdFails(std::string message) {
  AdPopupBase::OnAdFails(std::move(message));
  if (onAdEnd) onAdEnd(false);
}

Widget AdOfferPopup::Picture() {
  return PrizeStage::Teasing(Icon("icon/gift", 230).Bind(contentImage), 320);
}

void PresentBoxPopup::OnCreated() {
  const Widget decline = OkButton(Localize("close")).Tint(Theme::Cream).Spread().Bind(noButtonText);
  Window("presentBox", {Picture(), Body().Bind(main_text), Column({WatchButton().Spread(), decline})})
      .Become(node());
}

void PresentBoxPopup::SetupLocal(std::string_view headerKey, std::string_view textKey) {
  header_text->SetText(Localize(headerKey));
  main_text->SetText(Localize(textKey));
}

void PresentBoxPopup::SetupBtnLocal(std::string_view okKey, std::string_view noKey) {
  adButtonText->SetText(Localize(okKey));
  noButtonText->SetText(Localize(noKey));
}
