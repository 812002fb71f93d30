/*
 * Asks SDL on Android, and turns a null answer into an empty string.
 */
#include "core/helpers/AndroidUtils.h"

#include <SDL_system.h>

std::string AndroidUtils::GetInternalStoragePath() {
#ifdef __ANDROID__
  if (const char* path = SDL_AndroidGetInternalStoragePath()) return path;
#endif
  return "";
}
