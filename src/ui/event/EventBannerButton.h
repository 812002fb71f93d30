#pragma once

#include "engine/kit/Kit.h"

enum class HomeBannerType { None, Event, Fortune };

/// What one cell of the banner carousel shows.
struct HomeBannerData {
  int homeBannerId = 0;
  HomeBannerType type{};
  int eventId = -1, fortuneSetId = -1;
};

/// One cell of the banner carousel.
class EventBannerButton : public Component {
public:
  void UpdateContent(const HomeBannerData& data);
  /// From 0 to 1 along the carousel; it is in full view at 0.5.
  void UpdatePosition(float position);
  /// Shows the held event's running fortune set, or hides the cell if it has none.
  void SetUpBanner();
  void SetBannerImageByFortuneSetId(int fortuneSetId);

  void SetOnClick(std::function<void(int bannerId)> onPressed) { _onPressed = std::move(onPressed); }
  void OnPressed();
  void SetUnlock(bool isUnlocked);
  void SetBadge(bool isOn) { _badge->SetActive(isOn); }
  void Show();
  void Hide();

  void OnCreated() override;

private:
  void SetShown(bool isShown);

  Handle<PressButton> _button;
  Handle<Node> _body, _lockButton, _badge, _label;
  Handle<UIImage> _imageBackground, _imageTitle;
  std::function<void(int)> _onPressed;
  int _homeBannerId = 0;
};
