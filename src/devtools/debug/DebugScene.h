#pragma once

#include "core/util/Lock.h"
#include "engine/scene/Node.h"
#include "flow/input/UIManager.h"

class LogDebugger;

namespace devtools {

class DebugParamDisp;
class QorvDebug;

/// The developer overlay beside the room: the debug menu on a canvas of its own, which five touches or the
/// D key open. While it is open it holds one tap lock and lets widget input through the interface lock.
class DebugScene : public Component {
public:
  /// Loads the boot scene when the debug scene came first.
  bool autoTransmitLoad = true;
  /// The on-screen log.
  Handle<::LogDebugger> logDebugger;

  void Open();
  void Close();
  void ToggleMenu();
  bool isOpen() const;
  Handle<QorvDebug> menu() const { return _debug; }
  /// In the menu, in place of its command list, until their close button.
  void ShowCommandPopup();
  void ShowFriendPanel();

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

private:
  Routine<> StartScenes();
  void ShowPanel(Handle<Node> panel);

  Handle<Node> _canvasObj;
  Handle<QorvDebug> _debug;
  Handle<Node> _commandPanel, _friendPanel;
  std::optional<Lock> _lck;
  std::optional<UIManager::ForceScope> _forceUnlock;
};

}  // namespace devtools
