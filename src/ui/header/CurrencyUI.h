#pragma once

#include "engine/kit/Kit.h"

class InPlayData;
class ItemData;
struct PlayData;

/// One of the header's counters. A new animation first finishes the one before, so the number always ends
/// on the last value asked for.
class CurrencyUI : public Component {
public:
  /// Whether the number stands in a pill beside the icon, or on the icon itself.
  enum class Shape { Pill, Medal };

  Color originalTextColor = Theme::Ink;
  Color increaseTextColor = Theme::DeepMint;
  Color decreaseTextColor = Theme::Alert;
  float iconAnimationHeight = 10;
  float textScale = 1.5f;

  explicit CurrencyUI(Sprite icon, Shape shape = Shape::Pill) : _sprite(std::move(icon)), _shape(shape) {}

  void UpdateUI(int newValue);
  void Play(int newValue, float duration, bool isIncrease);
  /// `diff` is negative.
  void PlayConsume(int diff, float duration = 1);

  int currentValue() const { return _currentValue; }
  Node& iconTransform() const { return *_icon; }

  // For developers.
  void PlayTest();
  void PlayTestDecrease();
  void PlayTestConsume() { PlayConsume(-1, 1); }

  void OnCreated() override;

private:
  void StartCount(int newValue, float duration, Color flash);
  void ShowValue(int value);

  Sprite _sprite;
  Shape _shape;
  Handle<Node> _icon;
  Handle<UIImage> _iconConsume;
  Handle<UIText> _text;
  int _currentValue = 0;
  Tween _tween;
};

/// The header's top line: rank, coins and gems.
class HeaderCurrencyGroup : public Component {
public:
  Handle<CurrencyUI> rankUI, gemUI, coinUI;

  void UpdateUI(const PlayData& play, const InPlayData& inplay, const ItemData& item);
  void OnRankHelpPressed();

  void OnCreated() override;
};

/// Marks a canvas that shows counters of its own above a full-screen menu.
class OverUICanvas : public Component {
public:
  Handle<HeaderCurrencyGroup> upper;
};
