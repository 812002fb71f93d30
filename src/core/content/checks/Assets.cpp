/*
 * Gathers the relative paths below the art and sound folders once, and answers name lookups from
 * that set.
 */
#include "core/content/checks/Assets.h"

#include <algorithm>

Assets::Assets(const Path& folder) {
  List(folder / "art");
  List(folder / "sound");
}

bool Assets::HasPicture(std::string_view name) const {
  // The part from '@' on is dropped: "pet/cat@2" looks for "pet/cat.svg".
  return _entries.contains(std::string(name.substr(0, name.find('@'))) + ".svg");
}

bool Assets::HasSound(std::string_view name) const {
  return _entries.contains(std::string(name) + ".ogg");
}

bool Assets::LooksLikeName(std::string_view text) const {
  const auto isPlain = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '/' || letter == '@';
  };
  if (!std::ranges::all_of(text, isPlain) || text.ends_with('/') || text.ends_with('_')) return false;
  const size_t slash = text.find('/');
  // Folders are entries too, so "pet/cat" passes if the folder "pet" exists, even without such a
  // picture.
  return slash != text.npos && _entries.contains(std::string(text.substr(0, slash)));
}

void Assets::List(const Path& root) {
  std::error_code unreadable;
  // A root that cannot be opened lists nothing instead of throwing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, unreadable)) {
    _entries.insert(entry.path().native().substr(root.native().size() + 1));
  }
}
