#pragma once

#include "core/text/Localize.h"
#include "ui/popup/general/YesNoPopup.h"

/// Asks for the player's consent to a text that may be long.
class ApprovalPopup : public YesNoPopup {
public:
  /// The question, and the text to scroll through.
  void SetContent1(std::string_view textKey) { SetContent(Localize(textKey)); }
  void SetContent2(std::string_view textKey) { _content2Text->SetText(Localize(textKey)); }

  void OnCreated() override;

private:
  Handle<UIText> _content2Text;
};
