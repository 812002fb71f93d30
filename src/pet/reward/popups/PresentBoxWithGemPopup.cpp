/*
 * Offers one thing at two prices, an ad or gems, and sends the gem choice through a question
 * first. The gem button pushes that question, its yes comes back to OnPayConfirmed, and only there
 * is the balance compared with the price. OnCreated binds the widgets that the setters write to,
 * so it has to run before them.
 */
#include "pet/reward/popups/PresentBoxWithGemPopup.h"

#include "core/save/SaveManager.h"
#include "core/text/Localize.h"
#include "flow/Mgr.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/GemYesNoPopup.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

void PresentBoxWithGemPopup::OnCreated() {
  showClose = true;
  const Widget price =
      Row({Icon("icon/gem", 60), Label("", Theme::ButtonText).Heavy().Bind(gemValueText)}).Spacing(6);
  // In this popup noButtonText captions the paying button, not a refusal; SetupGenBtnLocal writes
  // it.
  const Widget pay = ButtonOf("payGems", {Label("", Theme::ButtonText).Heavy().Bind(noButtonText), price});
  // Stays hidden until SetAdsButtonLock shows it; SetUnlockTimeText fills the text beside the
  // lock.
  const Widget wait =
      Row({Icon("icon/lock", 48), Note().Bind(unlockTimeText)}).Spacing(10).Hidden().Bind(lockObject);
  Window("presentBox",
         {Picture(), Body().Bind(contentText),
          Column({WatchButton().Spread(), wait,
                  pay.Tint(Theme::Sky).Spread().Bind(okButton).OnClick([this] { OnOkPressed(); })}),
          Note().Hidden().Bind(annotationText)})
      .Become(node());
}

void PresentBoxWithGemPopup::Setup(int gem, AdEnd adEnd, Action gemPaid) {
  onAdEnd = std::move(adEnd);
  onGemPaid = std::move(gemPaid);
  requiredGem = gem;
  gemValueText->SetText(std::to_string(gem));
}

void PresentBoxWithGemPopup::SetupLocal(std::string_view headerKey) {
  header_text->SetText(Localize(headerKey));
}

void PresentBoxWithGemPopup::SetupContent(std::string_view contentKey) {
  SetupContentText(Localize(contentKey));
}

void PresentBoxWithGemPopup::SetupAnnotation(std::string_view textKey) {
  annotationText->SetText(Localize(textKey));
  // The note is built hidden, so a popup that never calls this shows none.
  annotationText->node().SetActive(true);
}

void PresentBoxWithGemPopup::SetupBtnLocal(std::string_view labelKey) {
  adButtonText->SetText(Localize(labelKey));
}

void PresentBoxWithGemPopup::SetupGenBtnLocal(std::string_view labelKey) {
  noButtonText->SetText(Localize(labelKey));
}

void PresentBoxWithGemPopup::SetPayGemConfirmText(std::string_view contentKey, std::string_view labelKey) {
  _payGemConfirmKey = contentKey;
  _payGemKey = labelKey;
}

void PresentBoxWithGemPopup::SetAdsButtonLock() {
  adButton->interactable = false;
  lockObject->SetActive(true);
}

void PresentBoxWithGemPopup::OnOkPressed() {
  GemYesNoPopup& question = *popupManager->PushStack<GemYesNoPopup>();
  question.SetPrice(requiredGem);
  question.SetHeader(Localize("check"));
  // Both keys start out empty, so SetPayGemConfirmText has to run before the gem button is
  // pressed. The price is passed as the argument of the text.
  question.SetContent(Localize(_payGemConfirmKey, requiredGem));
  question.SetYesText(Localize(_payGemKey));
  // The callback runs later, from another popup, so it holds a Handle to this one instead of a
  // bare pointer.
  question.SetYesCallback([self = Handle(*this)] { self->OnPayConfirmed(); });
}

void PresentBoxWithGemPopup::OnPayConfirmed() {
  popupManager->HideCurrentPopup();
  // The balance is read at the confirmation, not when the question opens. With a price of 50, a
  // player with 49 gems gets the notice and the offer is not closed, while exactly 50 goes on to
  // onGemPaid.
  if (Mgr::Save().item().gem() < requiredGem) {
    NotificationPopup::Push(*popupManager, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c");
    return;
  }
  Close();
  if (onGemPaid) onGemPaid();
  Mgr::Analytics().OnAdsEvent(adsType, requiredGem, SkipAdsResultType::Success);
}
