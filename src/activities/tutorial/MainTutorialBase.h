#pragma once

#include <algorithm>
#include <typeinfo>

#include "activities/tutorial/MainTutorial.h"
#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/input/UIManager.h"
#include "flow/main/Main.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"

/// Whether the object is exactly a T, and not one of its subclasses.
template <class T, class U>
bool IsExactly(const Handle<U>& object) {
  if (!object) return false;
  const U& value = *object;
  return typeid(value) == typeid(T);
}

/// One guided tour of a menu. The runner holds the interface lock for the whole flow; each wait for the
/// player lowers it while it waits. A flow that cannot go on (its control gone) simply ends.
class MainTutorialBase : public Component {
public:
  Handle<Main> main;
  Handle<MainTutorial> tutorial;

  void Setup(Main& room, MainTutorial& overlay) {
    main = room;
    tutorial = overlay;
  }

  virtual Routine<> StartFlow() = 0;

  /// The interface is free while the condition does not hold, asked at once and then every frame.
  template <class Condition>
  static Routine<> Wait(Condition condition) {
    const auto open = Mgr::UI().Unlocked();
    co_await WaitUntil(std::move(condition));
  }

  /// Until the getter gives something of exactly the type T (or, negated, no longer does); a subclass of T
  /// does not count. The interface is free meanwhile. Yields the last value read.
  template <class T, class Getter>
  static Routine<Handle<T>> WaitFor(Getter getter, bool isNegation) {
    const auto open = Mgr::UI().Unlocked();
    Handle<T> found;
    for (;;) {
      co_await NextFrame();
      const auto value = getter();
      const bool isAbsent = !IsExactly<T>(value);
      found = isAbsent ? Handle<T>() : value.template As<T>();
      if (isAbsent == isNegation) co_return found;
    }
  }

  /// How long a press may take to open what it opens.
  static constexpr float OpenLimit = 5;

  /// Ends when the popup in front of the room's queue is exactly a T, and yields it. Another popup in
  /// front (a notice that came first, say) is waited out, the interface free for the player to close it;
  /// yields nothing once the limit has passed with no T in front or queued behind it.
  template <class T>
  Routine<Handle<T>> WaitForPopup() {
    const auto open = Mgr::UI().Unlocked();
    const double giveUp = Time::unscaledNow() + OpenLimit;
    for (;;) {
      co_await NextFrame();
      const Handle<PopupManager> queue = main->popupManager;
      const Handle<PopUpWindowBase> front = queue ? queue->current() : nullptr;
      if (IsExactly<T>(front)) co_return front.template As<T>();
      const bool isQueued =
          queue && std::ranges::any_of(queue->stack(), [](const auto& popup) { return IsExactly<T>(popup); });
      if (!isQueued && Time::unscaledNow() > giveUp) {
        Log::Info("MainTutorialBase: the awaited popup did not come");
        co_return nullptr;
      }
    }
  }
  /// Ends when the popup in front is no longer exactly a T, or none is.
  template <class T>
  Routine<> WaitForPopupClose() {
    co_await WaitFor<T>(FrontPopup(), true);
  }
  /// Ends when the slide-up menu shows a panel of exactly the type T, and yields it; yields nothing when it
  /// has not within the limit. Leaves the lock be.
  template <class T>
  Routine<Handle<T>> WaitForMenuOpen() {
    const double giveUp = Time::unscaledNow() + OpenLimit;
    for (;;) {
      co_await NextFrame();
      const MainMenu& menu = main->menuUI();
      const Handle<EachMenuPanelUI> panel = menu.isMenuOpen() ? menu.menuPanelUI->currentPanel() : nullptr;
      if (IsExactly<T>(panel)) co_return panel.template As<T>();
      if (Time::unscaledNow() > giveUp) {
        Log::Info("MainTutorialBase: the awaited menu did not open");
        co_return nullptr;
      }
    }
  }

  /// The pet tells the player something; the flow goes on once that notice, and any before it, have closed.
  Routine<> ShowNotification(std::string headerKey, std::string contentKey);

protected:
  /// With the interface left locked.
  static Routine<> Pause(float seconds) { co_await WaitSeconds(seconds); }
  template <class Condition>
  static Routine<> Hold(Condition condition) {
    co_await WaitUntil(std::move(condition));
  }

  MainMenu& menu() const { return main->menuUI(); }
  /// Bottom button k, counted from the list: the list, friends, furniture, shop, fortune, missions.
  Handle<UIButton> BottomButton(int index) const;

private:
  /// Reads the popup in front of the room's queue.
  struct FrontPopupOf {
    Handle<PopupManager> queue;
    Handle<PopUpWindowBase> operator()() const { return queue ? queue->current() : nullptr; }
  };
  FrontPopupOf FrontPopup() const { return {main->popupManager}; }
};
