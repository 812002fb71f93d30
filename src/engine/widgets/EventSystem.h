#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

/// Hears of presses on its node's graphics, and on those below that no nearer handler takes.
class PressHandler : public Component {
public:
  virtual void OnPointerDown() {}
  /// Also when the press turns into a drag, is cancelled, or widget input is switched off.
  virtual void OnPointerUp() {}
  /// After OnPointerUp, when the finger was lifted where it pressed.
  virtual void OnPointerClick() {}
};

/// Hears of drags and of the wheel over its node.
class DragHandler : public Component {
public:
  /// False passes a drag in that direction on to the handlers further up.
  virtual bool OnBeginDrag(Vec2 /*direction*/) { return true; }
  virtual void OnDrag(const Touch& /*touch*/) {}
  virtual void OnEndDrag() {}
  virtual void OnWheel(float /*notches*/) {}
};

/// Turns touches into presses, clicks and drags on widgets, before the frame hooks run.
class EventSystem {
public:
  /// In pixels: a finger that travels further drags instead of clicking.
  static inline float dragThreshold = 10;

  /// Off, no widget reacts; raw touches stay readable.
  static void SetEnabled(bool isEnabled);
  static bool isEnabled();

  /// The widget pressed last, until the next press elsewhere; empty while it is inactive.
  static Handle<Node> selected();
  static void Select(Handle<Node> node);
  /// The node whose press handlers a touch at that screen point would reach.
  static Handle<Node> PressTargetAt(Vec2 screenPoint);

  static void Step();
  static void Reset();
};
