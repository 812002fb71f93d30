/*
 * Folds a question open and shut by scaling its height, and lets a routine wait for the answer.
 */
#include "ui/canvas/YesNoDialog.h"

#include "core/text/Localize.h"

using namespace kit;

void YesNoDialog::OnCreated() {
  Dialog("yesNoDialog",
         {Body().Bind(_question),
          Row({Button("dialogNo", Localize("no"), Style::Quiet).OnClick([this] { OnNoButton(); }),
               Button("dialogYes", Localize("yes")).OnClick([this] { OnYesButton(); })})})
      .Hidden()
      .Become(node());
  node().SetLocalScale({1, 0, 1});
}

void YesNoDialog::FoldTo(float height) {
  // Drops the running fold first, or two tweens would pull the same scale in different directions.
  _fadeAnimation.Kill();
  _fadeAnimation = tween().Scale(node(), {1, height, 1}, 1);
}

void YesNoDialog::Show() {
  node().SetActive(true);
  FoldTo(1);
}

void YesNoDialog::Hide() {
  FoldTo(0);
  // The wait ends here and not at the press, so the dialog is already folded when ShowAndWait
  // returns.
  _fadeAnimation.OnComplete([this] {
    _isSelected = true;
    node().SetActive(false);
  });
}

Routine<> YesNoDialog::ShowAndWait() {
  // Must be cleared before the wait, or an earlier answer would end it at once.
  _isSelected = false;
  Show();
  co_await WaitUntil([this] { return _isSelected; });
}

void YesNoDialog::Answer(bool isYes, Action action) {
  Hide();
  // Set before the callback runs, so that the callback can already read `isYes`.
  _isYes = isYes;
  if (action) action();
}
