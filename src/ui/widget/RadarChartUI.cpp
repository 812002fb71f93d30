/*
 * Turns five numbers into a filled pentagon with an outline and shows each number beside its axis.
 * Values pass through SetValue, which scales them by the rim, stores them in the graphic, marks it
 * dirty and rewrites the label; BuildMesh later reads the stored volumes. Show animates by calling
 * SetValue with a growing share of the values, so a running tween and a direct call write the same
 * state.
 */
#include "ui/widget/RadarChartUI.h"

#include "engine/tween/Tweener.h"
#include "ui/widget/ParamTypeUI.h"

using namespace kit;

namespace {

/// For each axis of the chart, its place in a `Param`.
constexpr std::array<int, AxisCount> ParamAxes = {0, 1, 2, 4, 3};
constexpr float ChartSize = 300, LabelRadius = 222;
/// A pentagon reaches further up than down.
constexpr float CenterY = -18;

}  // namespace

// Axes may be set in any order: a gap left by the resize holds 0 until it is set itself.
void RadarChartPolygonGraphic::SetVolume(int axis, float value) {
  if (axis >= std::ssize(_volumes)) _volumes.resize(axis + 1);
  _volumes[axis] = value;
}

// Axis 0 lies at 90 degrees, straight up. With five corners each step takes off 72, so axis 1 lies
// at 18 degrees, to the upper right.
Vec2 RadarChartPolygonGraphic::Direction(int axis) const {
  const float angle =
      glm::radians(90 - 360.0f * static_cast<float>(axis) / static_cast<float>(VerticesCount));
  return {std::cos(angle), std::sin(angle)};
}

// The outset is a fraction of the rectangle and runs along the axis. A volume set to 1 is drawn as
// 1.1, so its corner lies 0.55 from the middle, a little outside the rectangle.
Vec2 RadarChartPolygonGraphic::Corner(int axis, float outset) const {
  return CreatePos(0.5f + Direction(axis) * (0.5f * GetVolume(axis) + outset));
}

void RadarChartPolygonGraphic::BuildMesh(Mesh& mesh) {
  mesh.AddVertex(CreatePos(Vec2(0.5f)), color());
  for (int axis = 0; axis < VerticesCount; ++axis) {
    mesh.AddVertex(Corner(axis, 0), color());
    // Vertex 0 is the centre and axis n has vertex n + 1, which needs a mesh that starts empty.
    // The last of five triangles wraps round to (0, 5, 1).
    mesh.AddTriangle(0, axis + 1, (axis + 1) % VerticesCount + 1);
  }
  DrawFrame(mesh);
}

void RadarChartPolygonGraphic::DrawFrame(Mesh& mesh) const {
  const int first = static_cast<int>(mesh.vertices.size());
  // Corners move along their axis, not at right angles to an edge, so the width is divided by the
  // cosine of half a step. For a regular pentagon 0.02 / cos 36° / 2 is about 0.0124, which leaves
  // the edges 0.02 thick.
  const float halfWidth = LineWidth / std::cos(glm::radians(180.0f / static_cast<float>(VerticesCount))) / 2;
  for (int axis = 0; axis < VerticesCount; ++axis) {
    const int inner = mesh.AddVertex(Corner(axis, -halfWidth), outerColor);
    const int outer = mesh.AddVertex(Corner(axis, halfWidth), outerColor);
    // Vertices come in pairs, inner then outer, after those of the fill. The pair of the next axis
    // may not be added yet; the last axis wraps to the first pair.
    const int nextInner = first + 2 * ((axis + 1) % VerticesCount);
    mesh.AddTriangle(inner, outer, nextInner);
    mesh.AddTriangle(nextInner, outer, nextInner + 1);
  }
}

Widget RadarChartUI::Make() {
  return Box().Named("radarChart").Size(560, 500).Add<RadarChartUI>();
}

void RadarChartUI::OnCreated() {
  Image("life/radar_grid").At(Anchor::Center, 0, CenterY).Build(node());
  Node& polygon = Box().Size(ChartSize, ChartSize).At(Anchor::Center, 0, CenterY).Build(node());
  chart = polygon.Add<RadarChartPolygonGraphic>();
  chart->SetColor(Theme::Heart.WithAlpha(0.75f));
  chart->raycastTarget = false;

  for (int axis = 0; axis < AxisCount; ++axis) {
    // The labels lie on an ellipse, 236 wide and 208 high in radius.
    const Vec2 at = chart->Direction(axis) * Vec2(LabelRadius + 14, LabelRadius - 14);
    Row({Icon(AxisIcon(ParamAxes[axis]), 64),
         Label().Heavy().OneLine().Width(56).Left().Bind(valueTexts[axis])})
        .Spacing(4)
        .At(Anchor::Center, at.x, at.y + CenterY)
        .Build(node());
  }
  // This writes to the labels, so it must follow the loop that binds them.
  SetDefaultValue();
}

void RadarChartUI::SetValue(int axis, float value) {
  chart->SetVolume(axis, value / _rim);
  chart->SetDirty();
  valueTexts.at(axis)->SetText(std::to_string(static_cast<int>(value)));
}

void RadarChartUI::SetDefaultValue() {
  // A tween left over from Show would overwrite the zeros on its next step. Show names this
  // component as the target so that it is found here.
  Tweens::Kill(*this);
  for (int axis = 0; axis < AxisCount; ++axis) SetValue(axis, 0);
}

void RadarChartUI::ShowWithQuestion() {
  SetDefaultValue();
  // The reset has just written 0 into the labels, so the marks must come after it.
  for (const Handle<UIText>& text : valueTexts) text->SetText("？");
}

void RadarChartUI::Show(const Param& param, float duration) {
  SetDefaultValue();
  // Values up to 10 keep the rim at 10, so a 5 reaches half way; a largest value of 25 makes the
  // rim 25.
  _rim = std::max(SmallestRim, static_cast<float>(std::ranges::max(param.v)));
  chart->SetColor(AxisColor(param.SortIndex().front()).WithAlpha(0.85f));
  // The values are captured by copy because the tween runs on after the caller's reference may be
  // gone.
  const auto grow = [this, param](float progress) {
    for (int axis = 0; axis < AxisCount; ++axis)
      SetValue(axis, static_cast<float>(param.Get(ParamAxes[axis])) * progress);
  };
  tween().Value(0.0f, 1.0f, duration, grow).SetTarget(*this);
}
