#pragma once

#include "engine/scene/Node.h"

/// What a node asks of the layout around it. Without one, it asks for the size it has.
class LayoutElement : public Component {
public:
  /// Where unset, its content decides. Follow a change with `node().InvalidateLayout()`.
  std::optional<float> width, height;
  Vec2 minSize{0};
  /// Its share of the room that is left along a row or column.
  float grow = 0;
  /// Keeps its own size across a row or column, instead of filling it.
  bool hugs = false;
  /// Placed by its anchors; the parent's layout passes it over.
  bool floats = false;
  /// Where no layout sizes it, it takes its content's size on the axes that are neither set nor stretched.
  bool fitsContent = false;
};

/// Places its node's active children, once a frame when something changed.
class LayoutGroup : public Component {
public:
  Insets padding;

  /// The size that it needs, padding included; `maxWidth` 0 is no limit.
  virtual Vec2 Measure(float maxWidth) const = 0;
  virtual void Arrange() = 0;

  void OnEnabled() override { node().InvalidateLayout(); }

protected:
  std::vector<Node*> items() const;
  /// `corner` is measured from the top left, inside the padding.
  void Place(Node& item, Vec2 corner, Vec2 size) const;
};

enum class Axis { Horizontal, Vertical };
enum class Alignment { Start, Center, End };

/// A row or a column. What does not fit is taken from the children without a set size.
class LinearLayout : public LayoutGroup {
public:
  Axis axis;
  float spacing = 0;
  /// Along the axis, when no child grows.
  Alignment justify = Alignment::Start;
  /// Across the axis, for children that do not fill it.
  Alignment align = Alignment::Center;

  explicit LinearLayout(Axis axis) : axis(axis) {}

  Vec2 Measure(float maxWidth) const override;
  void Arrange() override;

private:
  std::vector<float> Share(const std::vector<Node*>& all, Vec2 room, bool mayGrow) const;
  float gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
};

/// Equal cells, row by row (or column by column when horizontal), centred across the direction of growth.
class GridLayout : public LayoutGroup {
public:
  int cellsAcross;
  Vec2 cellSize;
  Vec2 spacing{0};
  Axis axis = Axis::Vertical;

  GridLayout(int cellsAcross, Vec2 cellSize) : cellsAcross(cellsAcross), cellSize(cellSize) {}

  Vec2 Measure(float maxWidth) const override;
  void Arrange() override;

private:
  Vec2 Oriented(int across, int along) const;
};

/// Brings stale layouts up to date. The engine runs it each frame; call Rebuild to read sizes sooner.
class LayoutPass {
public:
  static void Run(Node& node);
  static void Rebuild(Node& node);
  static Vec2 Measure(Node& node, float maxWidth = 0);
};
