#pragma once

#include "engine/base/ScopeExit.h"
#include "engine/scene/Component.h"

class ConnectingUI;
class UIImage;

/// The interface lock, a signed count that switches widget input off while it is above 0; and the
/// full-screen mask and connecting indicator.
class UIManager : public Component {
public:
  /// Holds the count one higher or lower until it ends. One that began before a restart gives nothing back.
  class [[nodiscard]] Scope {
  public:
    Scope(UIManager& ui, int change);
    Scope(Scope&& other) noexcept;
    ~Scope();

  private:
    Handle<UIManager> _ui;
    int _change, _restartCount;
  };

  Handle<ConnectingUI> connecting;
  /// An event state is running.
  bool isEvent = false;

  /// Lets input through whatever the count does, until it ends. These nest: input stays free until the
  /// last of them ends. One that began before a restart gives nothing back.
  class [[nodiscard]] ForceScope {
  public:
    explicit ForceScope(UIManager& ui);
    ForceScope(ForceScope&& other) noexcept;
    ForceScope(const ForceScope&) = delete;
    ~ForceScope();

  private:
    Handle<UIManager> _ui;
    int _restartCount;
  };

  Scope Locked() { return {*this, 1}; }
  /// For a flow that holds the lock and must wait for the player.
  Scope Unlocked() { return {*this, -1}; }
  void Lock() { ChangeCount(1); }
  void Unlock() { ChangeCount(-1); }
  /// Lets input through, whatever the count does, until the matching ReleaseForceUnlock. They nest, as the
  /// lock does: two flows that each force input on keep it on until both have let go.
  void ForceUnlock();
  void ReleaseForceUnlock();
  /// The same, for a scope.
  ForceScope ForceUnlocked() { return ForceScope(*this); }
  /// A restart leaves no lock behind.
  void OnReset();

  int lockCount() const { return _lockCount; }
  bool isEventSystemLocked() const { return _lockCount > 0; }
  /// The last press was on a widget.
  bool isUIEvent() const;

  void FadeIn(Action onEnd = {});
  /// The mask stays.
  void FadeOut(Action onEnd, float duration);
  /// Runs the action at the next tap anywhere.
  void EnableTransparentMask(Action onPressed);
  void DenableMask();
  void OnMaskPressed();
  void OnSceneChanged();

  void OnCreated() override;

private:
  void ChangeCount(int change);
  void ApplyLock();
  void ShowMask(float alpha);
  Routine<> FadeMask(float from, float to, float duration, Action onEnd);

  Handle<UIImage> _mask;
  Action _onMaskPressed;
  int _lockCount = 0;
  int _restartCount = 0;
  int _forceUnlockCount = 0;
};
