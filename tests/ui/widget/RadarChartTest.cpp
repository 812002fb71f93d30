/*
 * Checks the number and the corner that a radar chart shows for a value, the order of its axes,
 * and which icons a row of limited length shows.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"
#include "ui/widget/ParamTypeUI.h"
#include "ui/widget/RadarChartUI.h"

namespace {

using RadarChartTest = GameTest;

TEST_F(RadarChartTest, ShowsCoolBeforeCheerfulAndKeepsLargeValuesInside) {
  RadarChartUI& radar = *RadarChartUI::Make().Build(scene).Get<RadarChartUI>();
  radar.SetValue(2, 7.9f);
  EXPECT_EQ(radar.valueTexts[2]->text(), "7");
  const Vec2 corner = radar.chart->mesh().vertices[3].position / radar.chart->node().size();
  EXPECT_NEAR(glm::length(corner), 0.445f, 1e-4f);
  // The third axis lies two steps of 72 degrees clockwise from the top: 90 - 2 * 72 = -54.
  EXPECT_NEAR(glm::degrees(std::atan2(corner.y, corner.x)), -54, 1e-2f);

  radar.Show({40, 0, 5, 2, 8}, 0.1f);
  Frames(10);
  std::vector<std::string> texts;
  for (const Handle<UIText>& text : radar.valueTexts) texts.push_back(text->text());
  // The last two values, 2 and 8, trade places: the chart orders these axes the other way round
  // than the argument of Show.
  EXPECT_THAT(texts, testing::ElementsAre("40", "0", "5", "8", "2"));
  EXPECT_FLOAT_EQ(radar.chart->GetVolume(0), 1.1f);
}

TEST_F(RadarChartTest, TheIconRowShowsEachMarkThatFits) {
  ParamTypeUI& row = *ParamTypeUI::Make(72, 4).Build(scene).Get<ParamTypeUI>();
  const std::pair<ParamType, std::vector<int>> cases[] = {
      {ParamType::LLL | ParamType::DDD, {0, 0, 0, 1}}, {ParamType::LLC, {0, 0, 4}}, {ParamType::None, {}}};
  for (const auto& [type, axes] : cases) {
    // One row serves every case, from four icons down to none, so an icon left over from the case
    // before would fail the test.
    row.UpdateUI(type);
    for (size_t slot = 0; slot < row.paramIcons.size(); ++slot) {
      ASSERT_EQ(row.paramIcons[slot]->node().isActive(), slot < axes.size());
      if (slot < axes.size()) EXPECT_EQ(row.paramIcons[slot]->sprite.name(), AxisIcon(axes[slot]).name());
    }
  }
}

}  // namespace
