#pragma once

#include <functional>
#include <vector>

#include "core/tables/Gift.h"
#include "ui/popup/PopUpWindowBase.h"

class CharaGiftTypeToggleGroup;
class InfiniteScrollGrid;
class ScrollView;

/// The list of owned gifts, which slides up below the character in focus. It comes back on the tab and at
/// the place where the player left it.
class CharaGiftPopup : public PopUpWindowBase {
public:
  std::function<void(const CharaGift&)> onGivePressed;
  /// It is about to slide away.
  Action onHideBefore;
  Handle<InfiniteScrollGrid> infiniteScroll;

  void Setup();
  /// Slides up to rest that far above the bottom of the screen.
  void Show(float bannerHeight);

  void OnCreated() override;

protected:
  void HidePopup() override;

private:
  void UpdateCellUI();
  Tween SlideTo(float y, float seconds, Ease ease);
  void ShowFilter(AccessoryType filter);
  void OnItemUpdate(int index, Node& cell);
  void OnFilterToggled(AccessoryType filter);
  void OnCellPressed(const CharaGift& gift);
  void OnGivePressed(const CharaGift& gift);
  void RememberPlace();

  Handle<CharaGiftTypeToggleGroup> _subToggleGroup;
  Handle<ScrollView> _scrollRect;
  Handle<Node> _emptyNote;
  std::vector<int> _currentGiftIds;
  AccessoryType _filter{};
};
