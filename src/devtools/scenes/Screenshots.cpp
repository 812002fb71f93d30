/*
 * Writes the drawn screen as a PNG under the data folder, making the folder first.
 */
#include "devtools/scenes/Screenshots.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/files/Paths.h"

std::string Screenshots::SaveTimestamped() {
  const std::string name = "tmp/screenshot_" + Clock::Now().ToString("MMddyyyy_HHmmss") + ".png";
  const Path file = Paths::data() / name;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The short circuit means that no picture is captured when the folder could not be made.
  if (error || !Renderer::Capture().SavePng(file)) {
    Log::Error("The screenshot {} was not written", file.string());
    return "";
  }
  Log::Info("Save screenshot: {}", name);
  return name;
}
