#pragma once

#include "pet/reward/popups/PresentBoxPopup.h"

/// Offers something for an ad or for gems. It neither grants nor charges: its owner's callbacks do.
class PresentBoxWithGemPopup : public AdOfferPopup {
public:
  Handle<UIText> gemValueText, contentText, annotationText, unlockTimeText;
  Handle<Node> lockObject;
  /// Runs only when the player has the gems.
  Action onGemPaid;
  int requiredGem = 0;

  void Setup(int gem, AdEnd adEnd, Action gemPaid);
  void SetupLocal(std::string_view headerKey);
  void SetupContent(std::string_view contentKey);
  void SetupContentText(std::string_view text) { contentText->SetText(text); }
  void SetupAnnotation(std::string_view textKey);
  /// The captions of the ad button and of the gem button.
  void SetupBtnLocal(std::string_view labelKey);
  void SetupGenBtnLocal(std::string_view labelKey);
  /// The question before paying, which takes the price, and its yes.
  void SetPayGemConfirmText(std::string_view contentKey, std::string_view labelKey);
  void SetAdsButtonLock();
  void SetUnlockTimeText(std::string_view text) { unlockTimeText->SetText(text); }

  void OnCreated() override;
  /// The gem button.
  void OnOkPressed() override;

private:
  void OnPayConfirmed();

  std::string _payGemConfirmKey, _payGemKey;
};
