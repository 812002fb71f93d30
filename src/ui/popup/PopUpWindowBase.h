#pragma once

#include "core/util/Lock.h"
#include "engine/kit/Kit.h"
#include "ui/popup/PopupAnimSettings.h"

class PopupManager;

/// A modal window. It builds its look in OnCreated, and only its queue opens and closes it; while it is
/// open, the room takes no taps. It may open before its caller has filled it in.
class PopUpWindowBase : public Component {
public:
  PopupAnimSettings settings = StandardPopupAnim;
  /// Otherwise it is deactivated, and can be queued again.
  bool removedAfterClose = true;
  /// The back key and the backdrop close it.
  bool allowBackgroundClose = true;
  bool showClose = false;
  Sound soundOnShow;
  /// Its closing has ended. Listeners may queue further popups.
  Signal<> onHide;

  bool isOpen() const { return _isOpen; }
  /// Ends when its closing has. To read its fields afterwards, hold `handle.Keep()`.
  Routine<> Closed();
  /// Closes this popup, wherever it is in its queue; nothing if it has left that already.
  void Close();
  /// Runs the action when the closing ends, unless `owner` has gone by then.
  void OnHide(Component& owner, Action action) { owner.Listen(onHide, std::move(action)); }

  void SetHeader(std::string_view text) { header_text->SetText(text); }
  void SetCloseInteractable(bool isInteractable);
  /// Now, and whenever it opens again.
  void SetCloseShown(bool isShown);
  void SetAnimSettings(const PopupAnimSettings& animation) { settings = animation; }

  virtual void OnOkPressed() { Close(); }
  virtual void OnBackPressed();

protected:
  friend class PopupManager;

  virtual void ShowPopup();
  /// It is in front again, after the popup that covered it.
  virtual void ShowPopupAgain();
  virtual void HidePopup();

  /// The standard window: the header, the content, and a close button in the corner.
  kit::Widget Window(std::string name, kit::Widgets content);
  /// For a window of another shape.
  kit::Widget CloseButton();
  /// Named "ok". Without a text it says "OK".
  kit::Widget OkButton(std::string text = "");
  /// Shows that the game is busy.
  void BlinkHeader();

  Handle<UIText> header_text;
  Handle<UIButton> close_button;
  Handle<PressButton> okButton;
  Handle<PopupManager> popupManager;

private:
  void Attach(UIImage& black, PopupManager& queue);
  void OnHideEnd();
  Tween ScaleLocked(Vec3 scale, float seconds, Ease ease);
  void DimBackdrop();

  Handle<UIImage> _black;
  Lock _tapLock;
  bool _isOpen = false;
  bool _isFinished = false;
};

/// A popup with a second answer.
class YesNoPopupBase : public PopUpWindowBase {
public:
  virtual void OnNoPressed() { Close(); }
  void ShowNoButton() { noButton->node().SetActive(true); }
  void HideNoButton() { noButton->node().SetActive(false); }
  void SetNoText(std::string_view text);

protected:
  /// Named "no". Without a text it says "No".
  kit::Widget NoButton(std::string text = "");
  /// The two side by side, named "no" and "yes".
  kit::Widget Answers(std::string noText = "", std::string yesText = "");

  Handle<PressButton> noButton;
};
