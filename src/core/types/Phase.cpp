/*
 * Names the phases and steps through their ring, relying on the enum's values being consecutive
 * from `Yosho1`.
 */
#include "core/types/Phase.h"

#include "core/text/Localize.h"

std::string GetName(Phase phase) {
  // Indexed by the phase's number, so the order must match the enum.
  constexpr std::array Keys = {"phase_yosho1", "phase_yosho2", "phase_shishun", "phase_kessan",
                               "phase_sotsugyo"};
  return phase >= Phase::Yosho1 && phase <= Phase::Sotsugyo ? Localize(Keys[ToInt(phase)]) : "???";
}

// The last phase and values outside the enum both give `Yosho1`.
Phase Next(Phase phase) {
  return phase >= Phase::Yosho1 && phase < Phase::Sotsugyo ? static_cast<Phase>(ToInt(phase) + 1)
                                                           : Phase::Yosho1;
}

Phase Prev(Phase phase) {
  return phase > Phase::Yosho1 && phase <= Phase::Sotsugyo ? static_cast<Phase>(ToInt(phase) - 1)
                                                           : Phase::Sotsugyo;
}
