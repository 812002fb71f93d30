#pragma once

#include "engine/files/Browser.h"
#include "engine/scene/Component.h"

/// Opens a link when the button that calls it is pressed.
class URLOpener : public Component {
public:
  std::string urlToOpen;

  void OnButtonClick() const { Browser::Open(urlToOpen); }
};
