#pragma once

#include <optional>
#include <string>

/// Opens the share sheet. Its closing counts as a return to the foreground.
namespace ShareSheetUtils {

/// The photo saved last. False, with an error in the log and no sheet, when that cannot be read.
bool ShareScreenshot(std::optional<std::string> text);
void ShareText(std::string text);

}  // namespace ShareSheetUtils
