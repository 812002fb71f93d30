#pragma once

#include "engine/particles/ParticleSystem.h"
#include "room/heart/Heart.h"

class UIText;

/// The common heart.
class SmallHeart : public Heart {
public:
  void OnCreated() override;
  bool OnTapped(Main& main) override;
};

/// Bursts into five small hearts.
class BigHeart : public Heart {
public:
  void OnCreated() override;
  bool OnTapped(Main& main) override;
};

/// Fills a slot of the fever gauge.
class GoldHeart : public Heart {
public:
  void OnCreated() override;
  bool OnTapped(Main& main) override;
  void OnMoveEnd();

private:
  Handle<ParticleSystem> _twinkle;
};

/// Gives a small heart for each tap as its number runs down, and three for the last.
class CountingHeart : public Heart {
public:
  int count() const { return _count; }
  void SetStartNumber(int number);

  void OnCreated() override;
  bool OnTapped(Main& main) override;

private:
  void TapOne(Main& main);
  void Finish(Main& main);
  Routine<> RunDown(Handle<Main> main);

  int _count = 0;
  Handle<UIText> _numberText;
};
