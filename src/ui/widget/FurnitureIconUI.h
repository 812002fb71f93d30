#pragma once

#include "engine/kit/Kit.h"

struct FurnitureInfo;

/// A piece of furniture, or a framed swatch of a wall or floor covering. It fills the size it is given.
class FurnitureIconUI : public Component {
public:
  void UpdateUI(const FurnitureInfo& info, bool isUnlocked);

  void OnCreated() override;

private:
  Handle<Node> _wallPaper;
  Handle<UIImage> _furIconImage, _wallPaperIconImage;
};
