/*
 * Lays out a framed portrait with its rarity stars below, both left blank until Setup fills them
 * from a ProfileIconInfo.
 */
#include "pet/reward/popups/ProfileIconUnlockPopup.h"

#include "core/tables/ProfileIconInfo.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/RarityStarUI.h"

using namespace kit;

void ProfileIconUnlockPopup::OnCreated() {
  const Widget portrait =
      Box({Icon({}, 210).Bind(iconUI)}).Size(300, 300).Plated(Theme::White, 96, Theme::Lip);
  BuildDialog("profileIconUnlock", "profile_icon_unlock_popup_header",
              {PrizeStage::Around(portrait, 400, Theme::Sky), Box().Add<RarityStarUI>().Bind(rarityUI)});
}

// Writes through the handles that OnCreated binds, so it has to come after it.
void ProfileIconUnlockPopup::Setup(const ProfileIconInfo& icon) {
  iconUI->sprite = icon.iconSprite;
  rarityUI->UpdateUI(icon.rarity, false);
}
