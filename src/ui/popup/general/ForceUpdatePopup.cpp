/*
 * Builds the update window, whose button is captioned for the update where a store page is
 * configured and for a retry where none is.
 */
#include "ui/popup/general/ForceUpdatePopup.h"

#include "core/defines/DefineManager.h"
#include "core/text/Localize.h"

void ForceUpdatePopup::OnCreated() {
  using namespace kit;
  const bool hasStorePage = !Defines().config.storePageUrl.empty();
  Window("forceUpdate", {Icon("chara/05_rocket", 260), Body().Bind(_contentText),
                         OkButton(hasStorePage ? Localize("new_update_button") : Localize("retry"))})
      .Become(node());
}
