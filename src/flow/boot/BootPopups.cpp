/*
 * Wraps the popups of the boot as routines, so that a step can wait for the player with a single
 * co_await. Notify and OfferRetry end once the popup has closed, while Ask passes the player's
 * answer back.
 */
#include "flow/boot/BootPopups.h"

#include "backend/Error.h"
#include "flow/Mgr.h"
#include "online/server/ServerErrorPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/YesNoPopup.h"

namespace Boot {

Routine<> Notify(std::string headerKey, std::string textKey) {
  co_await NotificationPopup::Enqueue(Mgr::Popup(), headerKey, textKey)->Closed();
}

Routine<bool> Ask(std::string question) {
  const Handle<YesNoPopup> popup = Mgr::Popup().AddStack<YesNoPopup>();
  popup->SetHeader(Localize("check"));
  popup->SetContent(question);
  co_return co_await popup->Answer();
}

Routine<> OfferRetry(std::string errorName) {
  const Handle<ServerErrorPopup> popup = Mgr::Popup().AddStack<ServerErrorPopup>();
  // A refused certificate gets a text of its own. Any other name, such as InvalidTitleData, gets
  // the general connection text, and the name itself is shown as the error code.
  const bool isUntrusted = errorName == backend::ErrorName(backend::ErrorCode::BadCertificate);
  popup->SetContent(Localize(isUntrusted ? "connection_error_certificate" : "connection_error_content"));
  popup->SetBtnText(Localize("retry"));
  popup->SetErrorCode(errorName);
  co_await popup->Closed();
}

}  // namespace Boot
