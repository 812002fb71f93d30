#pragma once

#include "core/tables/QorvEventInfo.h"
#include "core/util/Timer.h"
#include "room/coin/IconFukidashi.h"

class Main;
class InPlayData;
struct PlayData;

/// A bubble over a pal that gives the held event's candies when tapped.
class CandyFukidashi : public IconFukidashi {
public:
  int acquireValue = 1;

  void Setup(int amount, Main& main, Character& carrier);
  void OnCharacterDestroy() override;

private:
  void OnTappedInner() override;
  void PlayAnimationInner() override;

  Handle<Main> _main;
};

/// While an event is held, now and then gives a free pal a candy bubble; never more than three bubbles at
/// once, counting the coin bubbles.
class CandyFukidashiGenerator : public Component {
public:
  float secsPerCoin = 5;
  int maxCoinSize = 3;
  Handle<Main> main;
  /// Set by the event notice; none until then.
  const QorvEventInfo* evInfo = nullptr;

  void Setup(const QorvEventInfo& event) { evInfo = &event; }
  bool isShowing() const { return node().isActive(); }
  /// To be polled every few frames while an event is held.
  void OnUpdate(const PlayData& play, const InPlayData& inplay);
  float GetNextGenTime() const;

private:
  void CreateCandy();

  Timer _timer;
};
