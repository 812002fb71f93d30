#pragma once

#include "engine/scene/Component.h"

namespace devtools {

/// The on-screen log window as the debug scene sees it: the scene subscribes it to the engine's log while
/// the scene lives, and the menu steps it through shown small, shown large and hidden.
class LogWindow : public Component {
public:
  /// Empties it.
  virtual void Setup() = 0;
  /// Subscribes it to the engine's log, and ends that.
  virtual void Enable() = 0;
  virtual void Denable() = 0;

  virtual bool isShow() const = 0;
  virtual bool isMinimum() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Minimize() = 0;
  virtual void Maximize() = 0;
};

}  // namespace devtools
