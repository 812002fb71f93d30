#pragma once

#include "core/util/Timer.h"
#include "ui/popup/ads/AdPopupBase.h"

/// Shows the coins that piled up while the player was away; an ad doubles them. Whoever opens it pays
/// once it has closed.
class ReturnBonusGetPopup : public AdPopupBase {
public:
  static constexpr float CoinFreqSecs = 0.2f;

  Handle<UIText> main_text;
  /// Doubled once `hasReceivedReward`.
  int acquireCoin = 0;
  bool hasReceivedReward = false;

  /// The more hours, the more coins rain down.
  void Setup(int coins, int hour);
  static std::string CreateText(int coins);

  void OnCreated() override;
  void OnFrame() override;
  void OnAdSuccess() override;

private:
  void Drop(Node& coin);

  std::vector<Handle<Node>> _coins;
  Handle<Node> _heap;
  Timer _timer;
  int _fallSize = 0, _currentFallSize = 0;
};
