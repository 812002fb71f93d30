/*
 * Turns one table of manual pages into a column of buttons, and opens the text of the chosen page
 * in a popup stacked on top. A button carries its page's index in the table, and the click looks
 * the text up again by that index, so the order of the table sets both the order on screen and the
 * page numbers.
 */
#include "online/config/HowToPlayPopup.h"

#include "core/text/Localize.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/TextPopup.h"

namespace {

struct Page {
  const char *textKey, *titleKey, *icon;
  // False leaves out the button, but the page keeps its number and can still be opened through
  // OnButtonSelected.
  bool isListed = true;
};

constexpr Page Pages[] = {
    {"howtoplay_basic", "howtoplay_basic_title", "icon/vorla"},
    {"howtoplay_heart", "howtoplay_heart_title", "icon/heart"},
    {"howtoplay_evolve", "howtoplay_evolve_title", "icon/pals"},
    {"howtoplay_item", "howtoplay_item_title", "icon/item_glasses"},
    {"howtoplay_furniture", "howtoplay_furniture_title", "icon/furniture"},
    {"howtoplay_shopping", "howtoplay_shopping_title", "icon/errand"},
    {"howtoplay_mission", "howtoplay_mission_title", "icon/missions"},
    {"howtoplay_currency", "howtoplay_currency_title", "icon/coins"},
};

}  // namespace

void HowToPlayPopup::OnCreated() {
  using namespace kit;
  showClose = true;
  Widgets buttons;
  for (int number = 0; number < std::ssize(Pages); ++number) {
    const Page& page = Pages[number];
    if (!page.isListed) continue;
    const Widgets face = {Icon(page.icon, 80), Label(Localize(page.titleKey)).Heavy().Left().Grow(),
                          Icon("icon/next", 44)};
    // The number is captured by value, because the loop variable is gone by the time of a click.
    buttons.push_back(ButtonOf(page.textKey, face, Style::Quiet).Spread().OnClick([this, number] {
      OnButtonSelected(number);
    }));
  }
  Window("howToPlay", {Column(std::move(buttons)).Spacing(20)}).Become(node());
  SetHeader(Localize("howtoplay_header"));
}

void HowToPlayPopup::OnButtonSelected(int page) {
  // With eight pages, 0 to 7 pass, while -1 and 8 fall back to page 0.
  const bool isPage = page >= 0 && page < std::ssize(Pages);
  popupManager->PushStack<TextPopup>()->SetupLocal("howtoplay_header", Pages[isPage ? page : 0].textKey);
}
