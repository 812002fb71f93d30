#pragma once

#include <span>

#include "engine/draw/Canvas.h"
#include "ui/popup/PopUpWindowBase.h"

struct PopupOptions {
  bool noAnim = false;
  bool forceShowClose = false;
};

/// A queue of popups over one dim backdrop. The first is in front; it leaves the queue as soon as it
/// starts to close.
class PopupManager : public Component {
public:
  explicit PopupManager(int canvasOrder, Handle<Camera> camera = {}) : _order(canvasOrder), _camera(camera) {}

  /// Makes a popup that waits its turn, for the caller to fill in.
  template <class T>
  Handle<T> AddStack(PopupOptions options = {}) {
    const Handle<T> popup = Create<T>(options);
    AddStack(*popup);
    return popup;
  }

  /// Makes a popup that opens at once, over the one in front.
  template <class T>
  Handle<T> PushStack(PopupOptions options = {}) {
    const Handle<T> popup = Create<T>(options);
    PushStack(*popup);
    return popup;
  }

  /// Makes a popup without queuing it, so that what its opening reads can be set first.
  template <class T>
  Handle<T> Create(PopupOptions options = {}) {
    Node& home = node().AddChild("popup");
    home.SetActive(false);
    T& popup = home.Add<T>();
    if (options.noAnim) popup.SetAnimSettings(NothingPopupAnim);
    if (options.forceShowClose) popup.showClose = true;
    return popup;
  }

  void AddStack(PopUpWindowBase& popup);
  void PushStack(PopUpWindowBase& popup);

  void ShowCurrent();
  void HideCurrentPopup();
  /// A popup that is not in front is finished without its animation.
  void Hide(PopUpWindowBase& popup);
  void HideAllPopups();
  void OnBackPressed();
  /// For a restart: drops every popup without a word to anybody.
  void OnReset();

  int countOfStack() const { return static_cast<int>(_stack.size()); }
  Handle<PopUpWindowBase> current() const { return _stack.empty() ? nullptr : _stack.front(); }
  /// The queue, the one in front first.
  std::span<const Handle<PopUpWindowBase>> stack() const { return _stack; }
  Canvas& canvas() const { return *node().Get<Canvas>(); }
  /// Ends at once when no popup is queued.
  Routine<> Emptied();

  void OnCreated() override;
  void OnFrame() override;

private:
  void CloseByBackground();

  int _order;
  Handle<Camera> _camera;
  Handle<UIImage> _black;
  std::vector<Handle<PopUpWindowBase>> _stack;
};
