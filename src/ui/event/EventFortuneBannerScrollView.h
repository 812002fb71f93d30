#pragma once

#include "engine/tween/Tween.h"
#include "ui/event/EventBannerButton.h"

class SwipePager;

/// The room's carousel of banners: the held event's fortune and the sets on offer, one at a time, turning by
/// itself every few seconds while nobody touches it, and following the finger that drags it. It shows from
/// rank 3, and not at all once told that there is nothing to show.
class EventFortuneBannerScrollView : public Component {
public:
  static constexpr float AutoScrollInterval = 5;
  static constexpr int FirstRank = 3;

  int selectedIndex = 0;
  bool isNoBanner = false;

  void Init();
  void UpdateData(std::vector<HomeBannerData> banners);
  void SetButtonAction(std::function<void(int bannerId)> action);
  void Show();
  void Hide() { node().SetActive(false); }
  void SetPermanentHide() { isNoBanner = true; }
  void UpdateSelection(int index);
  void SelectPrevCell() { SelectCell(selectedIndex - 1); }
  void SelectNextCell() { SelectCell(selectedIndex + 1); }
  void SelectCell(int index);
  static int CircularIndex(int i, int size);
  Handle<EventBannerButton> GetBannerButton(int index) const;
  bool IsSetupFinished() const { return _isSetupFinished; }
  const std::vector<HomeBannerData>& banners() const { return _banners; }

  void OnCreated() override;
  void OnFrame() override;

private:
  /// Lays the cells out around the one in view, at that point of the turn.
  void Place(float scroll);
  void OnDragBegun();
  void OnReleased(int turn);

  std::vector<HomeBannerData> _banners;
  std::vector<Handle<EventBannerButton>> _cells;
  Handle<Node> _viewport, _dots, _leftButton, _rightButton;
  Handle<SwipePager> _pager;
  Tween _turn;
  float _scroll = 0, _targetScroll = 0, _timeSinceLastScroll = 0, _dragFrom = 0;
  bool _isSetupFinished = false;
};
