/*
 * Goes through SDL for the clipboard while its video subsystem is up, else through a string of
 * this process, and reads the locale from the environment.
 */
#include "engine/window/Device.h"

#include <SDL.h>

namespace {

std::string ownClipboard;

}  // namespace

std::string Device::clipboard() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
  ownClipboard = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Device::locale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // Cuts off encoding, modifier and further choices: "ja_JP.UTF-8" gives "ja_JP", "de:en" gives
    // "de".
    if (value && *value) return std::string(value, std::strcspn(value, ".@:"));
  }
  return "en";
}
