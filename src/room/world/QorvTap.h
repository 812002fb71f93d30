#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Screen.h"

class Character;
class Heart;
class Main;
struct MyTouch;

/// Measures how far a finger has rubbed, in inches.
class HeartSwiper {
public:
  static constexpr float Threshold = 0.2f;

  void Begin() { ClearDelta(); }
  void ClearDelta() { _totalDelta = 0; }
  void UpdateTouch(const Touch& touch) { _totalDelta += glm::length(touch.deltaPosition) / Screen::dpi(); }
  bool CheckMove() const { return _totalDelta > Threshold; }

private:
  float _totalDelta = 0;
};

/// Turns the first finger into taps on hearts, on things and on characters, in that order of precedence.
/// A state makes one as it is entered, and calls ProcessTap every frame.
class QorvTap {
public:
  using CharaAction = std::function<void(Character&)>;

  void Setup(Main& main, bool heartTap, bool worldObjTap, bool charaTap);
  /// What a long press on a character does.
  void SetCharaTapAction(CharaAction action) { _charaTapAction = std::move(action); }
  void ProcessTap();

private:
  std::optional<CastHit> Cast(const MyTouch& touch, LayerMask layers) const;
  bool ProcessHeartTap(MyTouch& touch);
  void TouchHeart(Heart& heart, MyTouch& touch);
  bool ProcessWorldObjectTap(MyTouch& touch);
  void ProcessCharaTap(const MyTouch& touch);

  Handle<Main> _main;
  HeartSwiper _heartSwiper;
  bool _heartTap = false, _worldObjTap = false, _charaTap = false;
  CharaAction _charaTapAction;
  Task<> _delayedCharaTap;
};
