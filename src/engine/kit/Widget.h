#pragma once

#include <memory>

#include "engine/draw/Sprite.h"
#include "engine/kit/Theme.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Layout.h"

namespace kit {

/// Points of a rectangle, for `Widget::At`.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

class Widget;
using Widgets = std::vector<Widget>;

/// The description of a node and what is below it. Kit.h has the functions that make one; the methods here
/// give a changed copy; Build makes it real. Children are built first, then the steps in the order written.
class [[nodiscard]] Widget {
public:
  using Step = std::function<void(Node&)>;

  explicit Widget(std::string name, Widgets children = {});

  /// Makes it as the last child of `parent`.
  Node& Build(Node& parent) const;
  /// Makes `node` itself this widget, as a component does for its own node. The node takes the widget's
  /// name if that was given with Named.
  void Become(Node& node) const;

  // Identity.
  Widget Named(std::string name) const;
  /// Stores the node, or its nearest component of that type (on it or below), when it is built.
  template <class T>
  Widget Bind(Handle<T>& handle) const {
    return With([&handle](Node& node) { handle = Part<T>(node); });
  }
  /// Adds a component.
  template <class T, class... Args>
  Widget Add(Args... args) const {
    return With([=](Node& node) { node.Add<T>(args...); });
  }
  /// Runs on the nearest component of that type: `.Edit<UIText>([](UIText& text) { text.wrap = false; })`.
  template <class T>
  Widget Edit(std::function<void(T&)> edit) const {
    return With([=](Node& node) { edit(*Part<T>(node)); });
  }
  Widget With(Step step) const;
  /// More children, such as a badge placed with At.
  Widget Holding(Widgets children) const;
  Widget Hidden(bool isHidden = true) const;

  // Size. In a row or column, a widget fills the breadth unless it has a size there or hugs.
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Width(float width) const;
  Widget Height(float height) const;
  Widget MinSize(float width, float height) const;
  /// Takes a share of what is left along its row or column.
  Widget Grow(float share = 1) const;
  Widget Hug() const;
  /// The opposite of Hug, for buttons.
  Widget Spread() const;

  // Place. These take it out of its parent's row or column.
  /// Puts that point of its own on the same point of the parent, moved by x and y (up).
  Widget At(Vec2 anchor, float x = 0, float y = 0) const;
  Widget Fill(Insets insets = {}) const;
  /// Across the parent's whole width less the margins, `distance` from its edge.
  Widget AlongTop(float distance = 0, float margin = 0) const;
  Widget AlongBottom(float distance = 0, float margin = 0) const;
  Widget Pivot(Vec2 pivot) const;
  Widget Turned(float degrees) const;
  Widget Scaled(float scale) const;

  // Rows, columns and grids.
  Widget Padding(Insets padding) const;
  Widget Padding(float all) const { return Padding(Insets::All(all)); }
  Widget Padding(float sides, float topAndBottom) const {
    return Padding({sides, topAndBottom, sides, topAndBottom});
  }
  Widget Spacing(float spacing) const;
  Widget Justify(Alignment along) const;
  Widget Align(Alignment across) const;

  // Look.
  /// An ink-edged plate behind it.
  Widget Plated(Color color = Theme::Paper, float radius = Theme::Corner, float lip = 0) const;
  /// A rounded patch of colour behind it, without an edge.
  Widget Backed(Color color = Theme::Cream, float radius = 32) const;
  /// The colour of its button face, plate, picture or text.
  Widget Tint(Color color) const;
  /// Gives it a FadeGroup.
  Widget Fading(float alpha = 1) const;
  Widget Clipped() const;

  // Its text, or the first one below it.
  Widget FontSize(float size) const;
  Widget TextColor(Color color) const;
  Widget Left() const;
  Widget Right() const;
  Widget Heavy() const;
  /// Paper letters with an ink outline, for text over the room.
  Widget Outlined(Color fill = Theme::Paper) const;
  /// Shrinks instead of wrapping.
  Widget OneLine() const;
  /// For what a player wrote: tags are not obeyed.
  Widget Literal() const;

  // Input. Actions live as long as the widget, so they may capture the `this` of a component above it.
  /// Makes anything a PressButton with that name.
  Widget Tappable(std::string name) const;
  /// Catches presses in its whole rectangle.
  Widget Blocking() const;
  Widget OnClick(Action action) const;
  Widget OnToggle(std::function<void(bool)> action) const;

private:
  template <class T>
  static Handle<T> Part(Node& node) {
    if constexpr (std::same_as<T, Node>) {
      return node;
    } else {
      const Handle<T> part = node.GetInChildren<T>();
      if (!part) throw std::logic_error("the widget " + node.path() + " has no " + typeid(T).name());
      return part;
    }
  }

  Widget Along(float edge, float offset, float margin) const;

  /// A changed copy shares what it was made from and adds its own step on top, so that a chain of changes
  /// down a tree costs a link each, not a copy of the tree below.
  struct StepLink;
  static void RunSteps(const StepLink* last, Node& node);

  std::string _name;
  std::shared_ptr<const Widgets> _children;
  std::shared_ptr<const StepLink> _steps;
};

}  // namespace kit
