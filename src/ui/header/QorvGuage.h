#pragma once

#include <array>

#include "engine/kit/Kit.h"

/// The feeding gauge, with a mark for each meal in stock. A total of 0 shows as full.
class QorvGuage : public Component {
public:
  static constexpr int StockMarks = 8;

  void UpdateUI(int val, int total);
  void UpdateUI(int val, int total, int stock, bool isOn);
  void UpdateUI(float prop);
  /// Counts on from the number that is showing.
  void OnChange(int val, int total, float time);
  void OnChange(float prop, float time);
  /// On, the indicator shows that a meal is ready.
  void SetOn(bool isOn);
  void AddOne();
  void ConsumeOne();

  /// The heart at the gauge's head, which tapped hearts fly to.
  Node& indicator() const { return *_indicator; }
  float fill() const { return _bar->value; }
  int currentStock() const { return _currentStock; }

  void OnCreated() override;

private:
  void ShowNumbers(int val, int total);
  void FadeMark(int index, float alpha);

  Handle<GaugeBar> _bar;
  Handle<UIText> _numbers;
  Handle<Node> _indicator;
  Handle<UIImage> _indicatorImage;
  std::array<Handle<UIImage>, StockMarks> _stocks;
  int _currentStock = 0, _shownValue = 0;
  Tween _fillTween, _textTween, _beat;
};

/// How far along a mission is.
class MissionGuage : public Component {
public:
  void UpdateUI(int val, int total);
  void UpdateUI(float prop) { _bar->value = Clamp01(prop); }
  void OnChange(int val, int total, float time);

  void OnCreated() override;

private:
  Handle<GaugeBar> _bar;
  Handle<UIText> _numbers;
  Tween _sequence;
};
