#pragma once

#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Layout.h"

/// Slides `content` behind its node by drag, flick and wheel, springing back at the ends. The content hangs
/// from the top (or left) edge, so its anchored position is the offset.
class ScrollView : public DragHandler {
public:
  Handle<Node> content;
  Axis axis;
  bool isDraggable = true;
  /// Above 0, it always comes to rest on a multiple of this, and a wheel notch is one step.
  float snapStep = 0;
  /// The step nearest to the offset changed.
  Signal<int> onIndexChanged;

  explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

  /// Anchors the node as this view needs it.
  void SetContent(Node& node);

  /// Grows from 0 towards the end of the content.
  float offset() const;
  float maxOffset() const;
  int index() const {
    return snapStep > 0 ? RoundToInt(std::clamp(offset(), 0.0f, maxOffset()) / snapStep) : 0;
  }
  bool isMoving() const { return _isDragging || _velocity != 0 || _goal; }

  void JumpTo(float offset);
  void GlideTo(float offset);
  /// Jumps just far enough for a descendant to be wholly in view.
  void Reveal(const Node& item);

  bool OnBeginDrag(Vec2 direction) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag() override;
  void OnWheel(float notches) override;
  void OnFrame() override;

private:
  void SetOffset(float offset);
  float Along(Vec2 vector) const { return axis == Axis::Vertical ? vector.y : -vector.x; }

  std::optional<float> _goal;
  float _velocity = 0;
  bool _isDragging = false;
};
