#pragma once

#include "core/text/Localize.h"
#include "ui/popup/PopUpWindowBase.h"

/// Warns that a full-screen ad is coming. Whoever shows the ad closes it.
class InterstitialAdPopup : public PopUpWindowBase {
public:
  void Setup() { BlinkHeader(); }

  void OnCreated() override {
    allowBackgroundClose = false;
    Window("adBreak", {kit::Icon("chara/01_L@blink", 240), kit::Body(Localize("ad_break_text"))})
        .Become(node());
    SetHeader(Localize("ad_break"));
  }
};
