#pragma once

#include "engine/kit/Kit.h"
#include "ui/popup/PopUpWindowBase.h"

/// The frame that all good news shares: a jingle, a header, the content and one button.
class PrizePopup : public PopUpWindowBase {
protected:
  void BuildDialog(std::string name, std::string_view headerKey, kit::Widgets content);
};
