#pragma once

#include <string>
#include <string_view>

#include "core/save/format/SaveFormatError.h"

/// The standard alphabet with "=" padding: the form in which save files travel to the back end.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space; throws SaveFormatError for anything else that does not belong.
std::string Decode(std::string_view text);

}  // namespace Base64
