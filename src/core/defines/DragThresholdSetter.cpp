#include "core/defines/DragThresholdSetter.h"

#include "engine/scene/Screen.h"
#include "engine/widgets/EventSystem.h"

int DragThresholdSetter::ThresholdAt(float dpi) const {
  // Outside these bounds a screen's report of its density is not to be trusted.
  constexpr float MinDpi = 100, MaxDpi = 800;
  constexpr int FallbackPixels = 5;
  return dpi < MinDpi ? FallbackPixels : static_cast<int>(std::min(dpi, MaxDpi) * dragThresholdInch);
}

void DragThresholdSetter::OnFirstFrame() {
  EventSystem::dragThreshold = static_cast<float>(ThresholdAt(Screen::dpi()));
}
