#pragma once

#include <span>

#include "engine/draw/Drawable.h"
#include "engine/draw/View.h"

class Canvas;

/// One drawable, with what the nodes above it do to it.
struct DrawItem {
  Drawable* drawable = nullptr;
  View view;
  /// In screen pixels.
  Rect clip;
  float alpha = 1;
  bool blocksRaycasts = true;
};

/// Puts everything that is active into the one order in which it is drawn and, backwards, pressed.
class DrawOrder {
public:
  /// From back to front. The items hold until the scene changes; the memory is reused by the next call.
  std::span<const DrawItem> Collect();

private:
  /// Something that is sorted among the others of its group: a drawable, a sorting group or a canvas.
  struct Unit {
    int group = 0;
    SortingLayer layer{};
    int order = 0;
    float nearness = 0;
    /// Rises along the hierarchy. A group's members name it by this.
    int id = 0;
    /// An index into the items; none for a group.
    int item = -1;

    auto operator<=>(const Unit&) const = default;
  };

  /// What a node inherits.
  struct Scope {
    int group = 0;
    bool keepsHierarchyOrder = false;
    std::optional<View> canvasView;
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
  };

  void Visit(Node& node, Scope scope);
  bool Apply(DrawPart& part, Scope& scope);
  bool EnterCanvas(Canvas& canvas, Scope& scope);
  void AddDrawable(Drawable& drawable, const Sorted& sorted, const Scope& scope);
  int AddUnit(const Node& node, const Sorted& sorted, const Scope& scope, int item = -1);
  const std::optional<View>& ViewOf(const Node& node, const Scope& scope);
  void Flatten(int group);

  std::vector<std::pair<Layer, std::optional<View>>> _layerViews;
  std::vector<DrawPart*> _parts;
  std::vector<Unit> _units;
  std::vector<DrawItem> _items, _ordered;
};
