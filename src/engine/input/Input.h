#pragma once

#include <span>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in screen pixels. The mouse is finger 0.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 deltaPosition{0};
  float deltaTime = 0;

  bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

VORLAPET_ENUM(Key, Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste, Screenshot, Console, B, D,
              K, O, P, R, S, T);

/// What the player is doing this frame. The window or a script feeds it; every touch is seen for at least
/// a frame as it begins and a frame as it ends, however quick it was.
class Input {
public:
  static std::span<const Touch> touches();
  static std::span<const Key> keys();
  static bool WasPressed(Key key);
  /// True for the first caller in a frame in which the back key went down.
  static bool ConsumeBack();
  /// Notches turned away from the player, for the first caller: a list under the pointer, else a pinch.
  static float ConsumeWheel();
  static bool isWheelTurning();
  static Vec2 pointer();
  static const std::string& typedText();
  /// What an input method has not yet committed.
  static const std::string& composition();

  static void Press(int fingerId, Vec2 position);
  /// Also moves the pointer when the finger is not down.
  static void Move(int fingerId, Vec2 position);
  static void Release(int fingerId);
  static void CancelTouches();
  static void PressKey(Key key);
  static void TurnWheel(float notches);
  static void Type(std::string_view text);
  static void Compose(std::string_view text);

  static void BeginFrame();
  static void Reset();
};
