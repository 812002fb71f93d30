/*
 * Offers a scrollable text that takes finished strings or keys to look up.
 */
#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// A long text to scroll through.
class TextPopup : public PopUpWindowBase {
public:
  void Setup(std::string_view header, std::string_view text);
  void SetupLocal(std::string_view headerKey, std::string_view textKey);
  // Independent of Setup, which leaves the font size alone.
  void SetSmallFontSize();

  void OnCreated() override;

private:
  Handle<UIText> _contentText;
};
