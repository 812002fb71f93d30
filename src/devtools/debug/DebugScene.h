#pragma once

#include "core/util/Lock.h"
#include "engine/scene/Node.h"

namespace devtools {

class QorvDebug;

/// The developer overlay beside the room: the debug menu on a canvas of its own, which five touches or the
/// D key open. While it is open it holds one tap lock and lets widget input through the interface lock.
class DebugScene : public Component {
public:
  /// Loads the boot scene when the debug scene came first.
  bool autoTransmitLoad = true;

  void Open();
  void Close();
  void ToggleMenu();
  bool isOpen() const;
  Handle<QorvDebug> menu() const { return _debug; }

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

private:
  Routine<> StartScenes();
  void SaveScreenshot();

  Handle<Node> _canvasObj;
  Handle<QorvDebug> _debug;
  std::optional<Lock> _lck;
  bool _isForcingUnlock = false;
};

}  // namespace devtools
