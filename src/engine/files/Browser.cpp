/*
 * Checks an address, announces it, then hands it to the desktop through SDL.
 */
#include "engine/files/Browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace {

bool IsWebAddress(const std::string& url) {
  const bool isWeb =
      SDL_strncasecmp(url.c_str(), "http://", 7) == 0 || SDL_strncasecmp(url.c_str(), "https://", 8) == 0;
  // Refuses spaces and control characters anywhere in the address. Reading bytes as unsigned lets
  // those above 127 pass, which could otherwise count as negative.
  return isWeb && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

bool Browser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("Refused to open \"{}\": it is not a web address", url);
    return false;
  }
  // Emitted before the attempt, so listeners also hear of addresses when there is no window or the
  // browser fails to open.
  onOpen().Emit(url);
  // SDL hands the address to the desktop as one argument, with no shell in between.
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("Cannot open the browser: {}", SDL_GetError());
  return false;
}

Signal<std::string_view>& Browser::onOpen() {
  static Signal<std::string_view> signal;
  return signal;
}
