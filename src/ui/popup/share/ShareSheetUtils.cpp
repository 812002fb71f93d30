/*
 * Hands text, with or without the saved screenshot, to the platform's share sheet; the sheet's
 * result is only logged, so callers never learn whether anything was shared.
 */
#include "ui/popup/share/ShareSheetUtils.h"

#include "flow/Mgr.h"
#include "platform/Device.h"

namespace {

void Share(platform::ShareItems items) {
  platform::Get<platform::ShareSheet>().Show(std::move(items), [](platform::ShareResult result) {
    Log::Info("Share Sheet was closed. Result code: {}", result);
  });
}

}  // namespace

bool ShareSheetUtils::ShareScreenshot(std::optional<std::string> text) {
  const Path file = Mgr::Define().config.screenshotPath();
  try {
    std::optional<std::string> png = FileSystem::Current().Read(file);
    // An empty result becomes a FileError too, so it ends in the handler below.
    if (!png) throw FileError(file.string() + " is gone");
    Share({std::move(text), std::move(*png), file});
    return true;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

void ShareSheetUtils::ShareText(std::string text) {
  Share({.text = std::move(text)});
}
