/*
 * Fills the card for the chosen piece and adds a rarity display to its picture column.
 */
#include "room/menu/LayoutMenuUpperInfo.h"

#include "ui/widget/RarityStarUI.h"

void LayoutMenuUpperInfo::OnCreated() {
  MenuUpperInfo::OnCreated();
  kit::Widget("rarity").Add<RarityStarUI>(36.0f).Bind(_rarityUI).Build(*pictureColumn);
}

void LayoutMenuUpperInfo::Describe(const FurnitureInfo& row) {
  SetIconImage(row.sprite);
  _rarityUI->UpdateUI(row.rarity, false);
  // A character frame hands over its id with both texts and for a second image; other furniture
  // needs the texts alone.
  if (IsCharaFrame(row.id)) {
    SetCharaFrameTitle(row.displayName(), row.id);
    SetCharaFrameDescription(row.description(), row.id);
    SetIcon2Image(row.id);
  } else {
    SetTitle(row.displayName());
    SetDescription(row.description());
  }
}
