#pragma once

#include "engine/files/Browser.h"
#include "engine/widgets/UIButton.h"

/// Opens a link when the button on its node is pressed; it adds a plain one if there is none.
class URLOpener : public Component {
public:
  std::string urlToOpen;

  void OnButtonClick() const { Browser::Open(urlToOpen); }

  void OnCreated() override {
    Listen(node().GetOrAdd<UIButton>().onClick, [this] { OnButtonClick(); });
  }
};
