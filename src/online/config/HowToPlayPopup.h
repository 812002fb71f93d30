#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// The contents page of the manual.
class HowToPlayPopup : public PopUpWindowBase {
public:
  /// A number that is no page opens the basics.
  void OnButtonSelected(int page);

  void OnCreated() override;
};
