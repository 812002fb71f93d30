#pragma once

#include <string>

/// The developer's screenshot key.
namespace Screenshots {

/// Draws the screen into "tmp/screenshot_MMddyyyy_HHmmss.png" under the data folder, logs
/// "Save screenshot: " and the file's name, and gives that name; empty when it could not be written.
std::string SaveTimestamped();

}  // namespace Screenshots
