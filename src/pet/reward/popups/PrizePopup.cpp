/*
 * Puts the thanks button after the given content, builds the window, and sets the header last,
 * once the window exists.
 */
#include "pet/reward/popups/PrizePopup.h"

#include "core/text/Localize.h"

using namespace kit;

void PrizePopup::BuildDialog(std::string name, std::string_view headerKey, Widgets content) {
  soundOnShow = "effect/reward";
  content.push_back(OkButton(Localize("reward_thanks")));
  Window(std::move(name), std::move(content)).Become(node());
  SetHeader(Localize(headerKey));
}
