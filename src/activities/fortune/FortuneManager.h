#pragma once

#include "activities/fortune/Fortune.h"
#include "engine/scene/Component.h"

class SaveManager;

/// Owns the fortune sets on offer and the bonus set of the seven-draw, and makes every draw.
class FortuneManager : public Component {
public:
  /// The sets on offer, in schedule order; empty until the server's time is first known. Each check makes new
  /// sets, and whoever still holds an old one keeps it whole.
  std::vector<std::shared_ptr<Fortune>> currentFortunes;
  std::shared_ptr<Fortune> bonusFortune;

  void Setup();
  /// The sets on offer now; without the server's time they stay as they are. The bonus set is refreshed
  /// always.
  void CheckCurrentFortuneByServerTime();
  void CheckCurrentFortune(DateTime now);
  /// Grants nothing; see `FortuneDraws`.
  FortuneSampleResult Sample(Fortune& fortune);
  /// The first set on offer that belongs to the event held now.
  std::shared_ptr<Fortune> TryGetCurrentEventFortune() const;
  /// The first set on offer with that id.
  std::shared_ptr<Fortune> Find(int fortuneSetId) const;

  /// What the player holds now, for the question of what is left to win.
  static FortuneHoldings Holdings(SaveManager& save);
};
