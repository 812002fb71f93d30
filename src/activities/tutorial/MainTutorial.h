#pragma once

#include "engine/scene/Node.h"

class Character;
class Main;
class UIButton;
class UIImage;
class UIToggle;
class Canvas;

/// The overlay of a menu tutorial: it dims the screen, lifts the one control to press above the dimness
/// with a glow and a pointing finger, and waits for that press. Every other press lands on the dimness.
class MainTutorial : public Component {
public:
  /// Where a pointed control is drawn and pressed; the backdrop lies below it, the finger above.
  static constexpr int PointOutOrder = 2000;
  /// How long a step waits for its control, or its character, to show before it ends the flow. This is
  /// the one give-up of a step, and it mends a lock-up: the room is locked throughout, so a control that
  /// never comes would hold the player for ever. Once pointed at, a control waits for its press as long as
  /// the player takes.
  static constexpr float LongestWaitForTarget = 4;

  Handle<Main> main;
  bool pressed = false;

  void Setup(Main& room);

  void ShowBlack();
  void HideBlack();
  /// Moves the control under the overlay, keeping its place on the screen, and back again.
  void Focus(Node& target);
  void UnFocus();
  void ShowFinger(bool flipX);
  void HideFinger();
  void FocusWithFinger(Node& target, bool flipX);
  void UnfocusWithFinger();

  /// Lifts the control above the backdrop, with the finger `offsetY` units above it, until StopPointOut.
  void PlayPointOut(Node& target, float offsetY);
  void StopPointOut(Node& target);

  /// Each ends once the player has pressed the control, true; or false, with nothing pressed, when the
  /// control has gone or been hidden, or did not show within the limit. The back key does nothing meanwhile.
  Routine<bool> Click(Handle<UIButton> button, float offsetY);
  Routine<bool> Click(Handle<UIToggle> toggle, float offsetY);
  /// The same for a character in the room, which the press taps as the room would.
  Routine<bool> Click(Handle<Character> character, float offsetY);

  void OnNextPressed() { pressed = true; }
  void OnTogglePressed(bool /*isOn*/) { pressed = true; }

  /// What the finger points at now, if anything: for a player who follows it.
  Handle<Node> pointedWidget() const { return _pointed; }
  Handle<Character> pointedCharacter() const { return _pointedCharacter; }
  bool isBlackShown() const;

  void OnCreated() override;
  void OnLateFrame() override;

private:
  template <class Control>
  Routine<bool> ClickControl(Handle<Control> control, float offsetY);
  /// The finger and the glow go where the pointed thing is now: panels slide and the room camera moves.
  void FollowTarget();
  void PlaceFinger(Vec3 worldPoint, float offsetY);
  void ShowArrow(bool isShown);

  Handle<Canvas> _canvas;
  Handle<UIImage> _black;
  Handle<Node> _finger, _glow, _focusParent;
  // What Focus moved, to put it back.
  Handle<Node> _currentTarget, _origParent;
  int _currentSiblingIndex = 0;
  bool _hadLayout = false;
  // What PlayPointOut changed, to undo it.
  Handle<Node> _pointed;
  Handle<Character> _pointedCharacter;
  Vec3 _pointedScale{1};
  bool _addedCanvas = false;
  // The sorting of a canvas the control had of its own.
  Sorted _ownSorting;
  float _offsetY = 0;
};
