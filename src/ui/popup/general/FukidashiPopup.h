#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// A balloon that points at something on the screen. A tap anywhere closes it.
class FukidashiPopup : public PopUpWindowBase {
public:
  /// With `toDown` it stands above the target and points down.
  void Setup(std::string_view text, const Node& target, bool toDown);

  void OnCreated() override;

private:
  Handle<UIText> _contentText;
  Handle<Node> _balloon, _triangle;
};
