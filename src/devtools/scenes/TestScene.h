#pragma once

#include "devtools/aids/LogDebugger.h"
#include "engine/kit/Kit.h"

/// The frame of a developer test scene: its name on top, its controls below, and the log window under
/// those, which shows every line that the game logs while the scene lives.
class TestScene : public Component {
public:
  Handle<LogDebugger> logWindow;
  /// The node of the screen canvas.
  Handle<Node> screen;

protected:
  /// Over paper; over the room, leaving its header and menu bar in sight; or at the top and the bottom,
  /// leaving the world between them in sight.
  enum class Backdrop { Paper, Room, Stage };

  /// Builds the frame on the scene's root; call it once, from OnCreated.
  void BuildScreen(std::string title, kit::Widgets controls, Backdrop backdrop = Backdrop::Paper);
  /// A field's text as typed.
  static std::string TextOf(const Handle<InputField>& field) { return field->text(); }
  /// A whole number typed into a field, or none.
  static std::optional<int> NumberOf(const Handle<InputField>& field);
};

namespace kit {

/// One control of a test scene: a quiet pill that runs `action`.
Widget TestButton(std::string name, std::string text, Action action);
/// A field for an argument, bound to `field`.
Widget TestField(std::string name, std::string placeholder, Handle<InputField>& field);

}  // namespace kit
