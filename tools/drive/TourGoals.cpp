#include "TourGoals.h"

#include "engine/scene/Screen.h"
#include "engine/widgets/EventSystem.h"
#include "flow/main/Main.h"
#include "room/camera/DraggableCamera.h"

namespace TourGoals {

void ToCameraDrag(Player& player, Autoplay& autoplay) {
  autoplay.ToRoom();
  const Handle<Main> main = Scenes::Find<Main>();
  if (!main || !main->draggableCamera) throw ScriptError("there is no room camera");
  // A popup that has just closed (an event's news at its start, say) still fades its backdrop out for a
  // moment, and the room takes drags only after its entry has ended: the player looks at the room first.
  for (int frame = 0; frame < 60 || !main->draggableCamera->touchEnabled; ++frame) {
    if (frame > 600) throw ScriptError("the room never takes drags");
    player.Step();
  }
  const Node& camera = main->draggableCamera->node();
  // High on the wall (the screen counts from its bottom), away from the pals, the hearts and the buttons:
  // a press on a button rightly leaves the room still. The camera may stand at one end of the room, so both
  // ways are tried.
  const Vec2 left = Screen::size() * Vec2(0.2f, 0.7f), right = Screen::size() * Vec2(0.8f, 0.7f);
  for (const auto& [from, to] : {std::pair(right, left), std::pair(left, right)}) {
    if (const Handle<Node> button = EventSystem::PressTargetAt(from))
      throw ScriptError(fmt::format("a drag across the room would start on {}", button->name));
    const float before = camera.position().x;
    player.Drag(from, to);
    for (int frame = 0; frame < 60; ++frame) player.Step();
    if (std::abs(camera.position().x - before) > 0.01f) return;
  }
  throw ScriptError("a drag across the room does not move its camera");
}

}  // namespace TourGoals
