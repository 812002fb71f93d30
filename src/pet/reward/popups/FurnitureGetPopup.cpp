/*
 * Fills one dialog for furniture that is either received or just unlocked. OnCreated builds the
 * widgets, and both setups go through ShowPiece; a received character frame then gets its owner's
 * portrait and name on top.
 */
#include "pet/reward/popups/FurnitureGetPopup.h"

#include "core/defines/DefineManager.h"
#include "engine/base/Utf.h"
#include "room/furniture/CharaFrame.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/RarityStarUI.h"

using namespace kit;

namespace {

constexpr float PlainFontSize = 45;

// Longer names get smaller text: 10 units or more give 35, 8 or 9 give 40, and less keeps 45.
// Length is in UTF-16 units, so a character outside the basic plane counts as two.
float FontSizeBeside(std::string_view ownerName) {
  const int length = Utf::Utf16Length(ownerName);
  return length >= 10 ? 35 : length >= 8 ? 40 : PlainFontSize;
}

}  // namespace

void FurnitureGetPopup::OnCreated() {
  const Widget piece = Box({Icon({}, 310).Bind(icon_image), Icon({}, 160).Bind(icon_image2)});
  BuildDialog(
      "furnitureGet", "congrats",
      {PrizeStage::Around(piece, 400), Box().Add<RarityStarUI>().Bind(rarityUI), Body().Bind(main_text)});
}

void FurnitureGetPopup::Setup(const FurnitureInfo& furniture, int newSize, int effectValue) {
  ShowPiece(furniture, "congrats",
            Localize("fur_get_popup_content", furniture.displayName(), newSize, effectValue));
  if (IsCharaFrame(furniture.id)) ShowFrameOwner(furniture.id);
}

void FurnitureGetPopup::SetupUnlock(const FurnitureInfo& furniture) {
  ShowPiece(furniture, "fur_unlock_popup_header",
            Localize("fur_unlock_popup_content", furniture.displayName()));
}

// Hides the portrait and restores the font size, so nothing is left from a frame shown before.
void FurnitureGetPopup::ShowPiece(const FurnitureInfo& furniture, std::string_view headerKey,
                                  std::string_view text) {
  header_text->SetText(Localize(headerKey));
  icon_image->sprite = furniture.sprite;
  icon_image2->node().SetActive(false);
  main_text->fontSize = PlainFontSize;
  main_text->SetText(text);
  rarityUI->UpdateUI(furniture.rarity, false);
}

// A frame's name has a placeholder of its own, for whoever is in the picture.
void FurnitureGetPopup::ShowFrameOwner(int frameId) {
  const std::string name = FrameOwnerName(frameId);
  if (name.empty()) return;
  icon_image2->sprite = Defines().GetFramePortrait(frameId);
  icon_image2->node().SetActive(true);
  // Works on the text that ShowPiece has set, so it must run after it. Without an owner name the
  // text stays as it was.
  main_text->SetText(WithFrameOwner(main_text->text(), frameId));
  main_text->fontSize = FontSizeBeside(name);
}
