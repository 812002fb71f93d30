/*
 * Declares a prize popup that shows a portrait and its rarity, both handed over in one Setup call.
 */
#pragma once

#include "pet/reward/popups/PrizePopup.h"

class RarityStarUI;
struct ProfileIconInfo;

/// Announces a new portrait.
class ProfileIconUnlockPopup : public PrizePopup {
public:
  Handle<UIImage> iconUI;
  Handle<RarityStarUI> rarityUI;

  void Setup(const ProfileIconInfo& icon);

  void OnCreated() override;
};
