/*
 * Waits up to 60 frames for the debug scene, returns at once when its menu is open, and otherwise
 * goes to the room first and touches the screen.
 */
#include "DebugGoals.h"

#include "devtools/debug/DebugScene.h"
#include "engine/scene/Screen.h"

namespace DebugGoals {

void ToMenu(Player& player, Autoplay& autoplay) {
  const auto debug = [] { return Scenes::Find<devtools::DebugScene>(); };
  // The scene is built on the first frames.
  for (int frame = 0; frame < 60 && !debug(); ++frame) player.Step();
  if (!debug()) throw ScriptError("this build has no debug menu; play the developer build with --dev");
  if (debug()->isOpen()) return;
  autoplay.ToRoom();
  constexpr int Fingers = 5;
  // The fingers land at 0.2, 0.35, 0.5, 0.65 and 0.8 of the width, and all are down before the
  // next step.
  for (int finger = 0; finger < Fingers; ++finger)
    Input::Press(finger, Screen::size() * Vec2(0.2f + 0.15f * static_cast<float>(finger), 0.5f));
  player.Step();
  for (int finger = 0; finger < Fingers; ++finger) Input::Release(finger);
  player.Step();
  if (!debug()->isOpen()) throw ScriptError("five touches did not open the debug menu");
}

}  // namespace DebugGoals
