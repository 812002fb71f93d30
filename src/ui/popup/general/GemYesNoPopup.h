#pragma once

#include "ui/popup/general/YesNoPopup.h"

/// A question whose yes costs gems. It shows the price; the caller takes it.
class GemYesNoPopup : public YesNoPopup {
public:
  void SetPrice(int gems) { _valueText->SetText(std::to_string(gems)); }
  void SetYesText(std::string_view text) { _yesBtnText->SetText(text); }

  void OnCreated() override;

private:
  Handle<UIText> _yesBtnText, _valueText;
};
