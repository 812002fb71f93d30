#pragma once

#include "core/types/ParamType.h"
#include "engine/kit/Kit.h"

/// The picture and the colour of a personality axis, in the order of `Param`.
Sprite AxisIcon(int axis);
Color AxisColor(int axis);

/// A personality type as a row of icons, one for each mark.
class ParamTypeUI : public Component {
public:
  std::vector<Handle<UIImage>> paramIcons;

  static kit::Widget Make(float iconSize = 72, int slots = AxisCount);
  /// Marks that find no slot are logged and left out.
  void UpdateUI(ParamType paramType);

private:
  void UpdateUIAt(int& slot, ParamType mark);
};
