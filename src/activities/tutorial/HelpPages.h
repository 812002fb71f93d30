#pragma once

#include "ui/popup/general/HelpPopup.h"

/// The entries of the help.
namespace HelpPages {

HelpPage First();
HelpPage Vorla();
HelpPage Evolve();

}  // namespace HelpPages
