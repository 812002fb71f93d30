#pragma once

#include "engine/scene/Component.h"

struct PlayData;

/// Reports ranks and their milestones to the second analytics service.
class QorvRankAnalytics : public Component {
public:
  /// Once for each installation: the rank so far, with every milestone passed on the way.
  void CheckRankUp();
  void OnRankUp(const PlayData& play);
};
