#pragma once

#include "engine/kit/Widget.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace platform {

/// Where the stand-ins draw what a phone would draw itself: above every screen of the game.
class Overlay : public Component {
public:
  static constexpr int ModalOrder = 30000;
  static constexpr int NoticeOrder = ModalOrder + 1;

  explicit Overlay(TextLookup text) : _text(std::move(text)) {}

  std::string Text(std::string_view key) const { return _text(key); }

  /// Builds the widget on a canvas of its own below `owner`, and returns that canvas.
  static Node& Show(Node& owner, int order, const kit::Widget& widget);
  /// The same for a view that has the back key to itself for as long as its canvas lives.
  Node& ShowModal(Node& owner, const kit::Widget& widget, Action onBack);
  /// A titled window with a close button; ends when the player has closed it.
  Routine<> ShowDialog(std::string name, std::string titleKey, kit::Widget content);

  void OnFrame() override;

private:
  struct Modal {
    Handle<Node> canvas;
    Action onBack;
  };

  TextLookup _text;
  std::vector<Modal> _modals;
};

}  // namespace platform
