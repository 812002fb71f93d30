#include "ui/popup/general/ForceUpdatePopup.h"

#include "core/text/Localize.h"

void ForceUpdatePopup::OnCreated() {
  using namespace kit;
  Window("forceUpdate", {Icon("chara/05_rocket", 260), Body().Bind(_contentText), OkButton(Localize("new_update_button"))})
      .Become(node());
}
