/*
 * Runs a ring of banner cells, placed by a continuous scroll value that counts one unit per
 * banner. UpdateData() rebuilds the cells and returns to the first, after which SetButtonAction()
 * is needed again, since it reaches only the cells that exist when it is called. The arrows, a
 * released drag and the timer in OnFrame() turn the ring through SelectCell(), which moves
 * _targetScroll and tweens _scroll towards it. With fewer than two banners nothing turns.
 */
#include "ui/event/EventFortuneBannerScrollView.h"

#include "activities/fortune/Fortune.h"
#include "core/save/SaveManager.h"
#include "engine/tween/Tweener.h"
#include "ui/widget/SwipePager.h"

using namespace kit;

namespace {

constexpr Vec2 ViewSize{480, 160};
constexpr float TurnSeconds = 0.35f;

}  // namespace

void EventFortuneBannerScrollView::OnCreated() {
  Column({Box().Size(ViewSize.x, ViewSize.y).Clipped().Bind(_viewport),
          Row({IconButton("bannerLeft", "icon/back", Theme::Paper, 64).Bind(_leftButton), Spacer(),
               Row({}).Spacing(12).Bind(_dots), Spacer(),
               IconButton("bannerRight", "icon/next", Theme::Paper, 64).Bind(_rightButton)})
              .Width(ViewSize.x)})
      .Spacing(6)
      .Hug()
      .Named("homeBanners")
      .Become(node());
  Init();
}

void EventFortuneBannerScrollView::Init() {
  _pager = _viewport->Add<SwipePager>();
  _pager->onBegin = [this] { OnDragBegun(); };
  _pager->onDrag = [this](float pages) {
    // The drag is measured from its beginning, so it is added to where the scroll stood then: 2
    // and a quarter page give 2.25.
    if (_banners.size() > 1) Place(_dragFrom + pages);
  };
  _pager->onRelease = [this](int turn) { OnReleased(turn); };
  Listen(_leftButton->GetInChildren<UIButton>()->onClick, [this] { SelectPrevCell(); });
  Listen(_rightButton->GetInChildren<UIButton>()->onClick, [this] { SelectNextCell(); });
}

void EventFortuneBannerScrollView::UpdateData(std::vector<HomeBannerData> banners) {
  _banners = std::move(banners);
  _viewport->DestroyAllChildren();
  _cells.clear();
  for (const HomeBannerData& banner : _banners) {
    const Handle<EventBannerButton> cell =
        _viewport->AddChild(fmt::format("banner{}", banner.homeBannerId)).Add<EventBannerButton>();
    cell->UpdateContent(banner);
    _cells.push_back(cell);
  }
  const bool canTurn = _banners.size() > 1;
  _leftButton->SetActive(canTurn);
  _rightButton->SetActive(canTurn);
  _dots->SetActive(canTurn);
  // The selection and both scrolls start level, because SelectCell() moves the target only by the
  // difference from selectedIndex.
  selectedIndex = 0;
  _scroll = _targetScroll = 0;
  _timeSinceLastScroll = 0;
  UpdateSelection(0);
  Place(0);
  _isSetupFinished = true;
}

void EventFortuneBannerScrollView::SetButtonAction(std::function<void(int)> action) {
  for (const Handle<EventBannerButton>& cell : _cells) cell->SetOnClick(action);
}

void EventFortuneBannerScrollView::Show() {
  if (SaveManager::Instance().play().rankData.qorvRank < FirstRank) {
    Log::Info("ランク3未満なのでバナーは表示しない");
    return Hide();
  }
  if (isNoBanner) {
    Log::Info("バナー化するものはないので非表示");
    return Hide();
  }
  node().SetActive(true);
}

void EventFortuneBannerScrollView::UpdateSelection(int index) {
  selectedIndex = index;
  _dots->DestroyAllChildren();
  for (int i = 0; i < std::ssize(_banners); ++i)
    Box().Size(20, 20).Plated(i == index ? Theme::DeepPink : Theme::Muted, 10).Build(*_dots);
}

int EventFortuneBannerScrollView::CircularIndex(int i, int size) {
  return FortuneRules::CircularIndex(i, size);
}

void EventFortuneBannerScrollView::SelectCell(int index) {
  const int count = static_cast<int>(_banners.size());
  const int target = count <= 0 ? 0 : CircularIndex(index, count);
  // A turn by hand starts the five seconds over, just as one by the timer does.
  _timeSinceLastScroll = 0;
  if (count <= 1) return;
  // The turn goes by steps, never back round the ring: after the last banner comes the first.
  _targetScroll += static_cast<float>(index - selectedIndex);
  // This overwrites selectedIndex, so the step above has to be taken from the old one. With three
  // banners, going on from index 2 selects banner 0 while the target moves from 2 to 3.
  UpdateSelection(target);
  _turn.Kill();
  // It starts from wherever the cells stand, so a turn or drag cut short goes on without a jump.
  _turn = tween()
              .Value(_scroll, _targetScroll, TurnSeconds, [this](float scroll) { Place(scroll); })
              .SetEase(Ease::OutCubic);
}

/// The finger takes the ring where it stands, halfway through a turn or not.
void EventFortuneBannerScrollView::OnDragBegun() {
  // A tween left running would go on calling Place() against the finger.
  _turn.Kill();
  _dragFrom = _scroll;
}

/// It lets go onto the nearest banner, or the next one on a flick.
void EventFortuneBannerScrollView::OnReleased(int turn) {
  if (_banners.size() <= 1) return Place(0);
  SelectCell(selectedIndex + turn);
}

Handle<EventBannerButton> EventFortuneBannerScrollView::GetBannerButton(int index) const {
  return index >= 0 && index < std::ssize(_cells) ? _cells[index] : Handle<EventBannerButton>{};
}

void EventFortuneBannerScrollView::Place(float scroll) {
  _scroll = scroll;
  const auto count = static_cast<float>(_cells.size());
  for (int i = 0; i < std::ssize(_cells); ++i) {
    // Each cell stands at its offset from the one in view, wrapped into the nearer half of the ring.
    float offset = static_cast<float>(i) - scroll;
    // With three cells and a scroll of 2, cell 0 has offset -2; -2 / 3 rounds to -1, which makes
    // it -2 + 3 = 1, so it waits as the next one after the last.
    if (count > 1) offset -= count * std::round(offset / count);
    // Offset 0 gives 0.5, in full view, and the neighbours at -1 and 1 give 0 and 1.
    _cells[i]->UpdatePosition(0.5f + offset / 2);
  }
}

void EventFortuneBannerScrollView::OnFrame() {
  if (_banners.size() <= 1) return;
  // While a drag lasts, the count never gets past one frame's time.
  if (_pager->isDragging()) _timeSinceLastScroll = 0;
  _timeSinceLastScroll += Time::delta();
  if (_timeSinceLastScroll >= AutoScrollInterval) SelectNextCell();
}
