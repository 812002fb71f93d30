/*
 * Builds a tab from an icon and a caption, and swaps both for a padlock and question marks while
 * it is locked. The toggle and the cover over it are switched in opposite directions, so a locked
 * tab's press goes to onLockedPressed.
 */
#include "store/shop/ShopMainToggleUI.h"

#include "engine/text/UIText.h"

using namespace kit;

void ShopMainToggleUI::OnCreated() {
  TabOf(
      node().name,
      {Icon(_icon, 48).Bind(_iconImage),
       Label("", 30).Heavy().OneLine().Edit<UIText>([](UIText& text) { text.minFontSize = 20; }).Bind(_text)})
      .Holding({Badge().Bind(_badge).Hidden(),
                Icon("icon/ad", 52).At(Anchor::TopRight, 6, 16).Bind(_badgeAds).Hidden(),
                Box()
                    .Fill()
                    .Tappable(node().name + "Locked")
                    .OnClick([this] {
                      // Does nothing until the owner has set the callback.
                      if (onLockedPressed) onLockedPressed();
                    })
                    .Bind(_lockedCover)
                    .Hidden()})
      .Size(0, 104)
      .Grow()
      .Bind(toggle)
      .Become(node());
}

void ShopMainToggleUI::UpdateUI(bool isUnlocked, std::string_view buttonText) {
  _text->SetText(isUnlocked ? buttonText : "？？？");
  _iconImage->sprite = isUnlocked ? _icon : "icon/lock";
  toggle->interactable = isUnlocked;
  _lockedCover->SetActive(!isUnlocked);
}
