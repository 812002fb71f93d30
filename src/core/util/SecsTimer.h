#pragma once

#include "engine/scene/Component.h"

/// A component that wants a call about once a second.
class SecsTimeReceiver {
public:
  virtual void OnSecsUpdate() = 0;

protected:
  ~SecsTimeReceiver() = default;
};

/// Calls its receivers, newest first, whenever a second of game time has passed; it never catches up.
class SecsTimer : public Component {
public:
  /// Otherwise the owner calls OnUpdate.
  bool isAutoUpdate;

  explicit SecsTimer(bool isAutoUpdate = false) : isAutoUpdate(isAutoUpdate) {}

  /// Starts the ticking, with no receivers.
  void Setup();
  /// A receiver that is destroyed drops out by itself.
  void AddListener(Component& receiver);
  void RemoveListener(Component& receiver);
  void OnReset() { _receivers.clear(); }
  void OnUpdate();

  void OnFrame() override;

private:
  std::vector<Handle<Component>> _receivers;
  std::optional<double> _previousTime;
};
