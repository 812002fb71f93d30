#pragma once

#include "engine/kit/Kit.h"

/// The signature and date that a photo carries. It is inactive except while one is taken.
class ScreenshotCanvas : public Component {
public:
  Handle<UIText> dateTextUI;

  void OnCreated() override;
};
