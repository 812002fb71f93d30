#pragma once

#include "core/util/Timer.h"
#include "engine/scene/Node.h"

class Character;
class Main;
struct PlayData;

/// Now and then gives a wandering character a coin bubble.
class CoinGenerator : public Component {
public:
  /// Mean seconds between bubbles.
  float secsPerCoin = 10;
  int maxCoinSize = 3;
  int currentCoinSize = 0;
  Handle<Main> main;

  /// To be polled every few frames.
  void OnUpdate(const PlayData& play);
  /// Any character that is free to carry a bubble; never the pet.
  static Handle<Character> ChooseCharacter(Main& main);

  void OnTapped() { --currentCoinSize; }
  void OnCharacterDestroy() { currentCoinSize = std::max(currentCoinSize - 1, 0); }

  /// Hidden, it makes none, and the bubbles fade away until it is shown again.
  void Show() { SetShowing(true); }
  void Hide() { SetShowing(false); }
  bool isShowing() const { return node().isActive(); }
  float GetNextGenTime() const { return secsPerCoin * Random::Range(0.7f, 1.3f); }

private:
  void CreateCoin(const PlayData& play);
  void SetShowing(bool isShowing);

  Timer _timer;
};
