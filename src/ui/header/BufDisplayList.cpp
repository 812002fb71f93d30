/*
 * Keeps the running boosts as rows in a column, fading them in when registered. A removed row
 * leaves the list at once; it is either destroyed on the spot or fades first and then destroys its
 * own node.
 */
#include "ui/header/BufDisplayList.h"

#include "ui/canvas/HudKit.h"

using namespace kit;

void BufDisplayRow::OnCreated() {
  hud::Pill({Icon({}, 50).Bind(_iconImage), Label("", Theme::SmallestText).OneLine().Bind(_contentTextUI),
             Label("", Theme::SmallestText)
                 .Heavy()
                 .OneLine()
                 .TextColor(Theme::DeepPink)
                 .MinSize(96, 0)
                 .Right()
                 .Bind(_timeTextUI)})
      .Height(70)
      .Hug()
      .Fading()
      .Bind(_canvasGroup)
      .Become(node());
}

void BufDisplayRow::Show() {
  hud::Fade(*_canvasGroup, true, fadeSecs);
}

void BufDisplayRow::HideAndDestory() {
  hud::Fade(*_canvasGroup, false, fadeSecs).OnComplete([this] { node().Destroy(); });
}

void BufDisplayList::OnCreated() {
  Column({}).Named("boosts").Spacing(8).Align(Alignment::Start).Become(node());
}

Handle<BufDisplayRow> BufDisplayList::RegisterRow() {
  BufDisplayRow& row = node().AddChild("boost").Add<BufDisplayRow>();
  // The alpha has to be 0 before Show(), or there would be nothing to fade in from.
  row.Init();
  row.Show();
  return _rows.emplace_back(row);
}

// The handle comes by value because HideAndDestroy() passes _rows.back(), an element that the
// erase removes. A row no longer in the list is left alone, so a second call starts no second
// fade.
void BufDisplayList::RemoveRow(Handle<BufDisplayRow> row) {
  if (std::erase(_rows, row) > 0) row->HideAndDestory();
}

void BufDisplayList::RemoveRowInstantly(Handle<BufDisplayRow> row) {
  if (std::erase(_rows, row) > 0) row->node().Destroy();
}

void BufDisplayList::Clear() {
  while (!_rows.empty()) RemoveRowInstantly(_rows.back());
}

void BufDisplayList::HideAndDestroy() {
  while (!_rows.empty()) RemoveRow(_rows.back());
}
