#pragma once

#include "ui/event/EventFortuneBannerScrollView.h"
#include "ui/event/EventIconButton.h"

/// The disc that folds and unfolds the icons.
class EventMainButton : public Component {
public:
  void Setup(Action onClicked) { _onClicked = std::move(onClicked); }
  void OnClick();

  void OnCreated() override;

private:
  Action _onClicked;
};

/// The icons side by side; more than two scroll.
class EventScrollView : public Component {
public:
  static constexpr float IconGap = 10;

  /// The parent of the icons.
  Handle<Node> contents;

  void SetEventIcons(std::vector<Handle<EventIconButton>> icons);
  void ShowEventIcons() { node().SetActive(true); }
  void HideEventIcons() { node().SetActive(false); }
  /// Hides the packs that have been bought since.
  void CheckPackIconBought();

  bool IsShowing() const { return node().isActive(); }
  const std::vector<Handle<EventIconButton>>& EventIconButtons() const { return _icons; }

  void OnCreated() override;

private:
  std::vector<Handle<EventIconButton>> _icons;
  Handle<ScrollView> _scrollRect;
};

/// The corner of the room that offers whatever is on for a limited time, from rank 3.
class EventButtonArea : public Component {
public:
  static constexpr int FirstRank = 3;

  void Setup(const std::vector<EventIconData>& icons, EventIconButton::Clicked onIconClicked);
  /// The banners above the icons, shown when the player opens the corner; none hides them for good.
  void SetupBanners(std::vector<HomeBannerData> banners, std::function<void(int bannerId)> onPressed);
  void OnMainButtonClicked();
  void OnIconButtonClicked(const EventIconData& icon);
  void ShowAll();
  void HideAll() { node().SetActive(false); }

  bool isAnyIcon() const { return !_view->EventIconButtons().empty(); }
  EventScrollView& View() const { return *_view; }

  void OnCreated() override;

private:
  Handle<EventMainButton> _mainButton;
  Handle<EventScrollView> _view;
  Handle<EventFortuneBannerScrollView> _banners;
  EventIconButton::Clicked _onIconClicked;
};
