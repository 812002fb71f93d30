/*
 * Extends the icon bubble with an amount of coins and overrides its hooks for the tap and the
 * carrier's removal.
 */
#pragma once

#include "room/coin/IconFukidashi.h"

class Main;

/// The bubble that pays coins.
class CoinFukidashi : public IconFukidashi {
public:
  void Setup(int value, Main& main, Character& carrier);
  void OnCharacterDestroy() override;

private:
  void OnTappedInner() override;
  void PlayAnimationInner() override;

  int _acquireCoinValue = 0;
  Handle<Main> _main;
};
