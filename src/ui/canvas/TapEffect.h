#pragma once

#include <array>

#include "engine/kit/Kit.h"

/// A ripple under every new touch. Add it to a node of a canvas.
class TapEffect : public Component {
public:
  /// Reuses the oldest ripple.
  void PlayEffect(Vec3 position);

  void OnCreated() override;
  void OnFrame() override;

private:
  std::array<Handle<UIImage>, 6> _effects;
  size_t _currentIndex = 0;
};
