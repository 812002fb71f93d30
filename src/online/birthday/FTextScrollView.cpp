/*
 * A list of any length is shown with seven cells, which OnLateFrame hands out again each frame to
 * the lines around the selected one. The scroller's offset is the real position; it snaps by whole
 * lines and reports its index to UpdateSelection, which passes on only changes. Taps and arrows
 * both go through GlideToCell. UpdateData must come before SelectCell, which checks its index
 * against the texts.
 */
#include "online/birthday/FTextScrollView.h"

namespace {

constexpr float LineHeight = 84;
constexpr int LinesInView = 5;

}  // namespace

void ScrollNumberCell::UpdatePosition(float position) {
  // One line from the middle gives scale 0.86 and alpha 0.67; from two lines on they stay at 0.72
  // and 0.34.
  const float distance = std::min(std::abs(position), 2.0f);
  node().SetLocalScale(1 - 0.14f * distance);
  node().Get<UIText>()->SetAlpha(1 - 0.33f * distance);
}

void FTextScrollView::OnCreated() {
  using namespace kit;
  Widgets lines;
  // Taken by reference, because the tap handler keeps it and reads the index the cell has at that
  // moment.
  for (auto& cell : _cells) {
    const Widget line =
        Label("", Theme::TitleText).Heavy().Height(LineHeight).AlongTop().Pivot(Anchor::Center);
    lines.push_back(line.Named("line").Blocking().Add<UIButton>().Add<ScrollNumberCell>().Bind(cell).OnClick(
        [this, &cell] { GlideToCell(cell->index); }));
  }
  const auto arrow = [this](const char* name, const char* icon, int lines) {
    Widgets marks(_arrowStride > 1 ? 2 : 1, Icon(icon, 48));
    return ButtonOf(name, marks, Style::Quiet).Height(84).MinSize(0, 0).Spread().OnClick([=, this] {
      GlideToCell(_goalIndex + lines);
    });
  };
  const Widget band = Box().Height(LineHeight).AlongTop(2 * LineHeight, 12).Backed(Theme::Sun, 24);
  const Widget wheel = Box({band, Scroll("wheel", Box(lines)).Fill().Bind(_scroller)})
                           .Height(LinesInView * LineHeight)
                           .Plated(Theme::White, 32);
  Column({arrow("up", "icon/up", -_arrowStride), wheel, arrow("down", "icon/down", _arrowStride)})
      .Spacing(12)
      .Become(node());
  _scroller->snapStep = LineHeight;
  Listen(_scroller->onIndexChanged, [this](int index) { UpdateSelection(index); });
}

void FTextScrollView::UpdateData(std::vector<std::string> texts) {
  _texts = std::move(texts);
  // Four extra lines let the first and last text reach the middle: 13 texts make 17 lines, which
  // leaves 12 to scroll in a view of five.
  _scroller->content->SetSizeDelta({0, LineHeight * static_cast<float>(_texts.size() + LinesInView - 1)});
}

void FTextScrollView::SelectCell(int index) {
  if (index < 0 || index >= std::ssize(_texts)) return;
  // Set directly: a popup that waits in its queue has not been laid out yet.
  _scroller->content->SetAnchoredPosition({0, LineHeight * static_cast<float>(index)});
  UpdateSelection(index);
}

void FTextScrollView::GlideToCell(int index) {
  // There must be at least one text, or the upper bound would fall below 0.
  _goalIndex = std::clamp(index, 0, static_cast<int>(_texts.size()) - 1);
  _scroller->GlideTo(LineHeight * static_cast<float>(_goalIndex));
}

void FTextScrollView::UpdateSelection(int index) {
  // The new index is stored before the callback runs, so currentText() is already right inside it.
  if (std::exchange(_selectedIndex, index) != index && onIndexChanged) onIndexChanged(index);
}

void FTextScrollView::OnLateFrame() {
  // Once at rest, the next arrow press counts from where a drag or roll has ended.
  if (!_scroller->isMoving()) _goalIndex = _selectedIndex;
  const int count = static_cast<int>(_cells.size());
  for (int index = _selectedIndex - count / 2; index <= _selectedIndex + count / 2; ++index) {
    ScrollNumberCell& cell = *_cells[(index + count) % count];
    cell.node().SetActive(index >= 0 && index < std::ssize(_texts));
    if (!cell.node().isActive()) continue;
    cell.index = index;
    cell.UpdateContent(_texts[index]);
    cell.UpdatePosition(static_cast<float>(index) - _scroller->offset() / LineHeight);
    cell.node().SetAnchoredPosition({0, -LineHeight * (static_cast<float>(index) + LinesInView / 2.0f)});
  }
}
