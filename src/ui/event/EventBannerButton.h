#pragma once

#include "ui/event/EventButtonBody.h"

enum class HomeBannerType { None, Event, Fortune };

/// What one cell of the banner carousel shows.
struct HomeBannerData {
  int homeBannerId = 0;
  HomeBannerType type{};
  int eventId = -1, fortuneSetId = -1;
};

/// One cell of the banner carousel.
class EventBannerButton : public EventButtonBody {
public:
  void UpdateContent(const HomeBannerData& data);
  /// From 0 to 1 along the carousel; it is in full view at 0.5.
  void UpdatePosition(float position);
  /// Shows the held event's running fortune set, or hides the cell if it has none.
  void SetUpBanner();
  void SetBannerImageByFortuneSetId(int fortuneSetId);

  /// The press tells which banner it was.
  void SetOnClick(std::function<void(int bannerId)> onPressed);
  void Show();
  void Hide();

  void OnCreated() override;

private:
  void SetShown(bool isShown);

  Handle<Node> _body;
  Handle<UIImage> _imageBackground, _imageTitle;
  int _homeBannerId = 0;
  /// Only a banner of the event held now wears the Event tag.
  bool _isEvent = false;
};
