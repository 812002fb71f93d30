#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Lists the languages, each in its own words. Its opener closes it.
class SwitchLangPopup : public PopUpWindowBase {
public:
  std::function<void(const std::string& languageCode)> onClick;

  void OnCreated() override;
};
