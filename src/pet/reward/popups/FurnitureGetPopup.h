#pragma once

#include "pet/reward/popups/PrizePopup.h"

class RarityStarUI;
struct FurnitureInfo;

/// Announces a piece of furniture that the player now owns.
class FurnitureGetPopup : public PrizePopup {
public:
  Handle<UIText> main_text;
  /// The piece, and the portrait inside a character's frame.
  Handle<UIImage> icon_image, icon_image2;
  Handle<RarityStarUI> rarityUI;

  void Setup(const FurnitureInfo& furniture, int newSize, int effectValue);
  /// As a piece that is merely unlocked.
  void SetupUnlock(const FurnitureInfo& furniture);

  void OnCreated() override;

private:
  void ShowPiece(const FurnitureInfo& furniture, std::string_view headerKey, std::string_view text);
  void ShowFrameOwner(int frameId);
};
