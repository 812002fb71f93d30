#include "ui/widget/FurnitureIconUI.h"

#include "core/defines/DefineManager.h"

using namespace kit;

void FurnitureIconUI::OnCreated() {
  const Widget swatch =
      Box({Icon().Bind(_wallPaperIconImage).Fill(Insets::All(14))}).Backed(Theme::White, 24);
  Box({Icon().Bind(_furIconImage).Fill(), swatch.Fill().Bind(_wallPaper).Hidden()}).Become(node());
}

void FurnitureIconUI::UpdateUI(const FurnitureInfo& info, bool isUnlocked) {
  _furIconImage->node().SetActive(!info.isWallPaper());
  _wallPaper->SetActive(info.isWallPaper());
  UIImage& image = info.isWallPaper() ? *_wallPaperIconImage : *_furIconImage;
  image.sprite = info.sprite;
  // A wallpaper's silhouette would be a plain grey square; its own pattern, faded by the cell, teases better.
  image.SetColor(isUnlocked || info.isWallPaper() ? Theme::White : Defines().color.locked);
}
