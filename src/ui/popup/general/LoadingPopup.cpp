/*
 * Shows a waiting window whose header starts to blink in Setup, and whose button runs the given
 * action, if there is one, before it closes the popup.
 */
#include "ui/popup/general/LoadingPopup.h"

#include "core/text/Localize.h"

void LoadingPopup::OnCreated() {
  using namespace kit;
  allowBackgroundClose = false;
  const Widget cancel = OkButton(Localize("cancel")).Named("cancel").Tint(Theme::Cream);
  Window("loading", {Icon("icon/clock", 160), Body().Bind(_contentText), cancel}).Become(node());
  SetHeader(Localize("loading"));
}

void LoadingPopup::Setup(Action onCancel) {
  _onCancel = std::move(onCancel);
  BlinkHeader();
}

void LoadingPopup::OnOkPressed() {
  if (_onCancel) _onCancel();
  Close();
}
