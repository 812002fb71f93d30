/*
 * Turns a set of personality flags into a row of icons, filling the slots from the left, axis by
 * axis, and hiding the rest.
 */
#include "ui/widget/ParamTypeUI.h"

#include "engine/base/Log.h"

namespace {

constexpr int MarksPerAxis = 3;

}  // namespace

Sprite AxisIcon(int axis) {
  static constexpr std::array Names = {"icon/axis_love", "icon/axis_dark", "icon/axis_majime",
                                       "icon/axis_yoki", "icon/axis_cool"};
  // An axis outside the table throws, here and in AxisColor.
  return Names.at(axis);
}

Color AxisColor(int axis) {
  return std::array{Theme::Pink, Theme::Violet, Theme::Mint, Theme::Sun, Theme::Sky}.at(axis);
}

kit::Widget ParamTypeUI::Make(float iconSize, int slots) {
  using namespace kit;
  return Row(Widgets(slots, Icon({}, iconSize).Hidden())).Named("paramType").Spacing(6).With([](Node& node) {
    node.Add<ParamTypeUI>().paramIcons = node.GetAllInChildren<UIImage>();
  });
}

void ParamTypeUI::UpdateUI(ParamType paramType) {
  int slot = 0;
  for (int axis = 0; axis < AxisCount; ++axis) {
    for (int mark = 0; mark < MarksPerAxis; ++mark) {
      // An axis owns three flags, AxisCount apart: with five axes, axis 1 has 1, 6 and 11. Each
      // one set adds the same icon again.
      if (HasAny(paramType, ParamTypeFromIndex(axis + mark * AxisCount)))
        UpdateUIAt(slot, ParamTypeFromIndex(axis));
    }
  }
  for (int i = 0; i < std::ssize(paramIcons); ++i) paramIcons[i]->node().SetActive(i < slot);
}

void ParamTypeUI::UpdateUIAt(int& slot, ParamType mark) {
  // The slot does not advance here, so the count stays at the number of icons.
  if (slot >= std::ssize(paramIcons)) return Log::Error("不正な index = {}", slot);
  paramIcons[slot++]->sprite = AxisIcon(ToIndex(mark));
}
