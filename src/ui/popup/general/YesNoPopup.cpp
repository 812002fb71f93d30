/*
 * Remembers which button was pressed, so that Answer can return it after the popup has closed.
 */
#include "ui/popup/general/YesNoPopup.h"

void YesNoPopup::OnCreated() {
  using namespace kit;
  Window("yesNo", {Icon({}, 220).Bind(contentImage).Hidden(), Body().Bind(contentText), Answers()})
      .Become(node());
}

void YesNoPopup::SetImage(Sprite picture) {
  contentImage->node().SetActive(static_cast<bool>(picture));
  contentImage->sprite = std::move(picture);
}

Routine<bool> YesNoPopup::Answer() {
  co_await Closed();
  co_return _isYes;
}

void YesNoPopup::OnOkPressed() {
  Choose(true, _onYes);
}
void YesNoPopup::OnNoPressed() {
  Choose(false, _onNo);
}

void YesNoPopup::Choose(bool isYes, Action action) {
  // Stored before the action runs, because the action may close the popup and Answer reads the
  // value after that.
  _isYes = isYes;
  if (action) {
    action();
  } else {
    Close();
  }
}
