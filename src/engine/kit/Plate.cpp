/*
 * Draws a plate as two rounded shapes: an ink one on its own node and, inset from it by the
 * outline, a coloured one on a child node.
 */
#include "engine/kit/Plate.h"

#include "engine/widgets/Layout.h"

UIImage& Plate::AddShape(Node& node, Color color, float radius) {
  UIImage& shape = node.Add<UIImage>("ui/disc", color);
  shape.pictureScale = radius / Theme::Round;
  shape.raycastTarget = false;
  return shape;
}

void Plate::OnCreated() {
  _edge = AddShape(node(), Theme::Ink, _radius);
  _edge->isBacking = true;
  SetCatchesPresses(true);
  Node& fill = node().AddChild("fill");
  fill.SetSiblingIndex(0);
  // Keeps the fill out of any row or column on the plate's node.
  fill.Add<LayoutElement>().floats = true;
  _fill = AddShape(fill, _color, _radius - Theme::Outline);
  SetLip(_lip);
}

void Plate::SetColor(Color color) {
  _fill->SetColor(_color = color);
}

void Plate::SetLip(float lip) {
  _fill->node().Stretch({Theme::Outline, Theme::Outline, Theme::Outline, Theme::Outline + (_lip = lip)});
}
