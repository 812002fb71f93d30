#pragma once

#include "engine/kit/Kit.h"
#include "ui/popup/ads/AdPopupBase.h"

/// What the offers of something for an ad share: the picture, and telling the owner how the ad went.
class AdOfferPopup : public AdPopupBase {
public:
  using AdEnd = std::function<void(bool isWatched)>;

  Handle<UIImage> contentImage;
  AdEnd onAdEnd;

  void SetImage(Sprite picture) { contentImage->sprite = std::move(picture); }

  /// Both close the offer.
  void OnAdSuccess() override;
  void OnAdFails(std::string message) override;

protected:
  kit::Widget Picture();
};

/// Offers a present for an ad alone.
class PresentBoxPopup : public AdOfferPopup {
public:
  Handle<UIText> main_text;

  void Setup(AdEnd adEnd) { onAdEnd = std::move(adEnd); }
  void SetupLocal(std::string_view headerKey, std::string_view textKey);
  void SetupBtnLocal(std::string_view okKey, std::string_view noKey);

  void OnCreated() override;
};
