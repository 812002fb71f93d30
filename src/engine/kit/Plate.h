#pragma once

#include "engine/draw/UIImage.h"
#include "engine/kit/Theme.h"

/// The rounded, ink-edged shape behind panels and buttons. It fills its node and catches presses.
class Plate : public Component {
public:
  explicit Plate(Color color = Theme::Paper, float radius = Theme::Corner, float lip = 0)
      : _color(color), _radius(radius), _lip(lip) {}

  Color color() const { return _color; }
  void SetColor(Color color);
  /// How much thicker the ink is along the bottom.
  void SetLip(float lip);
  void SetEdgeColor(Color color) { _edge->SetColor(color); }
  void SetCatchesPresses(bool catches) { _edge->raycastTarget = catches; }

  /// A rounded rectangle without an edge, on that node.
  static UIImage& AddShape(Node& node, Color color, float radius);

  void OnCreated() override;

private:
  Handle<UIImage> _edge, _fill;
  Color _color;
  float _radius, _lip;
};
