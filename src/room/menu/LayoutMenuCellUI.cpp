/*
 * Fills one cell of the furniture grid with a piece's picture, name and count badge, plus a
 * portrait when the piece is a character frame. Taps are passed on through `onToggled`.
 */
#include "room/menu/LayoutMenuCellUI.h"

#include "core/defines/DefineManager.h"
#include "room/furniture/CharaFrame.h"

using namespace kit;

namespace {

/// A frame is named after the character in it.
std::string NameOf(const FurnitureInfo& row) {
  return IsCharaFrame(row.id) ? Localize(row.NameKey(), FrameOwnerName(row.id)) : row.displayName();
}

}  // namespace

void LayoutMenuCellUI::OnCreated() {
  MenuCellUI::OnCreated();
  // Names get two lines.
  infoTextUI->wrap = true;
  infoTextUI->fontSize = Theme::SmallestText;
  infoTextUI->node().parent()->Get<LayoutElement>()->height = 80;
  Row({Label("", Theme::SmallestText).Heavy().Bind(_sizeText)})
      .Padding(14, 2)
      .Backed(Theme::Cream, 22)
      .At(Anchor::TopRight, -12, -12)
      .Build(toggleUI->face->node());
}

void LayoutMenuCellUI::Setup(const FurnitureInfo& row) {
  // Only the address is kept, so the row must outlive its stay in the cell. The panel also
  // compares these addresses.
  info = &row;
  toggleUI->node().name = fmt::format("furniture{}", row.id);
  Setup(row.sprite, NameOf(row), false, false);
  // Set for ordinary furniture too, since a reused cell may still show a portrait.
  iconImageUI2->node().SetActive(IsCharaFrame(row.id));
  if (IsCharaFrame(row.id)) iconImageUI2->sprite = Defines().GetFramePortrait(row.id);
}

void LayoutMenuCellUI::OnToggle(bool isOn) {
  if (onToggled) onToggled(*this, isOn);
}
