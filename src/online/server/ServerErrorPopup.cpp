/*
 * Builds the error window and fills in its texts. `OnCreated` binds the text handles that `Push`
 * and `SetErrorCode` write through, so the setters need a window that is already built.
 */
#include "online/server/ServerErrorPopup.h"

#include "flow/Mgr.h"
#include "ui/popup/PopupManager.h"

Handle<ServerErrorPopup> ServerErrorPopup::Push(std::string_view contentKey, std::string_view errorCode) {
  const Handle<ServerErrorPopup> popup = Mgr::Popup().PushStack<ServerErrorPopup>();
  popup->SetContent(Localize(contentKey));
  popup->SetErrorCode(errorCode);
  return popup;
}

void ServerErrorPopup::OnCreated() {
  using namespace kit;
  allowBackgroundClose = false;
  const Widget details =
      Column({Note().Literal().Bind(_errorCodeText), Note().Literal().Bind(_errorMsgText).Hidden()});
  // The No button is built but hidden; a caller that needs a choice has to show it as well as set
  // its callback.
  Window("serverError", {Icon("chara/04_M", 220), Body().Bind(_contentText), details.Spacing(8),
                         Row({NoButton().Hidden(), OkButton()})})
      .Become(node());
  SetHeader(Localize("connection_error_header"));
}

void ServerErrorPopup::SetErrorCode(std::string_view errorCode, std::string_view errorMsg) {
  _errorCodeText->SetText(fmt::format("{}:{}", Localize("errorCode"), errorCode));
  _errorMsgText->SetText(errorMsg);
  _errorMsgText->node().SetActive(!errorMsg.empty());
}
