#pragma once

#include "core/types/ParamType.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class GoldHeart;
class Heart;
class Main;

/// What follows a tap on a heart: its flight to the header, and full gauges turning into meals and fevers.
class HeartGetFlow : public Component {
public:
  Handle<Main> main;
  bool isGuageMaxAnimation = false;
  bool isFeverAnimation = false;
  /// For this long after a tap, the player counts as busy with hearts.
  float tapEndTime = 1;

  bool IsHearTapping() const { return Time::now() < _nextTapEndTime; }
  void SetNextEndTime() { _nextTapEndTime = Time::now() + tapEndTime; }

  /// `onArrival` runs as the heart reaches the header.
  void OnHeartTap(Heart& heart, int guage, Action onArrival, float seconds);
  /// For a heart that burst out of another: it leaps aside first.
  void OnBigHeartTap(Heart& heart, int guage, Action onArrival);
  void OnGoldTap(GoldHeart& gold, Action onArrival);
  /// To be called after every change of the feeding gauge.
  void OnGuageChanged();
  /// While a screen covers the whole room, hearts still on their way fly on beneath it.
  void SetCovered(bool isCovered);

  /// Sets the drawing order of the node's pictures, and of all below it.
  static void SetSpriteLayer(Node& node, SortingLayer layer, int order);
  /// The cubic Bézier curve whose inner control points are both `mid`.
  static Vec3 GetMovePos(float t, Vec3 start, Vec3 mid, Vec3 end);

private:
  void Lift(Heart& heart);
  Tween FlyTo(Heart& heart, Node& target, float seconds);
  void AppendFlightToGuage(Heart& heart, int guage, Action onArrival, float seconds);
  void OnHeartArrived(int guage);
  Routine<> CollectGold(Handle<GoldHeart> gold, Action onArrival);
  Routine<> ShowFeverGuageFull();

  int requiredGuage() const;
  bool isGuageFull() const;
  ParamType stockType() const;
  Routine<> StockVorlas();
  Routine<> StockOneVorla(bool isFirst);

  int flightOrder() const;

  double _nextTapEndTime = 0;
  bool _isCovered = false;
  /// Gold hearts on their way that each complete a fever.
  int _feversInFlight = 0;
};
