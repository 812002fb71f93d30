#pragma once

#include "core/types/Param.h"
#include "engine/kit/Kit.h"

/// A filled, outlined polygon with a corner on each axis. The first axis points up; the others follow
/// clockwise.
class RadarChartPolygonGraphic : public Graphic {
public:
  /// As a fraction of the rectangle's size.
  float LineWidth = 0.02f;
  Color outerColor = Theme::Ink;
  int VerticesCount = AxisCount;

  /// 1 is the full radius. Follow it with `SetDirty`.
  void SetVolume(int axis, float value);
  /// What is drawn: a little more than was set, so that an axis at 0 still has a corner.
  float GetVolume(int axis) const { return axis < std::ssize(_volumes) ? _volumes[axis] + 0.1f : 0; }
  Vec2 Direction(int axis) const;

private:
  void BuildMesh(Mesh& mesh) override;
  void DrawFrame(Mesh& mesh) const;
  /// (0, 0) is the rectangle's lower left corner and (1, 1) its upper right.
  Vec2 CreatePos(Vec2 fraction) const { return (fraction - node().pivot()) * node().size(); }
  Vec2 Corner(int axis, float outset) const;

  std::vector<float> _volumes;
};

/// A personality as a five-pointed chart with its numbers. Its axes are love, dark, earnest, cool and
/// cheerful: the last two are the other way round in a `Param`.
class RadarChartUI : public Component {
public:
  Handle<RadarChartPolygonGraphic> chart;
  std::array<Handle<UIText>, AxisCount> valueTexts;

  /// 560 units wide and 500 tall, labels included.
  static kit::Widget Make();

  void SetValue(int axis, float value);
  void SetDefaultValue();
  /// For a character whose values are still hidden.
  void ShowWithQuestion();
  /// Grows from the centre. The rim stands for 10, or for the largest value when that is more.
  void Show(const Param& param, float duration);
  void ShowTest() { Show({10, 0, 5, 2, 8}, 1.5f); }

  void OnCreated() override;

private:
  static constexpr float SmallestRim = 10;

  float _rim = SmallestRim;
};
