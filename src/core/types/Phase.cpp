#include "core/types/Phase.h"

Phase Next(Phase phase) {
  return phase >= Phase::Yosho1 && phase < Phase::Sotsugyo ? static_cast<Phase>(ToInt(phase) + 1)
                                                           : Phase::Yosho1;
}

Phase Prev(Phase phase) {
  return phase > Phase::Yosho1 && phase <= Phase::Sotsugyo ? static_cast<Phase>(ToInt(phase) - 1)
                                                           : Phase::Sotsugyo;
}
