#pragma once

#include <string>
#include <unordered_set>

#include "engine/files/FileSystem.h"

/// The pictures and sounds of a content folder, listed once so that asking costs no file access.
class Assets {
public:
  explicit Assets(const Path& folder);

  bool HasPicture(std::string_view name) const;
  bool HasSound(std::string_view name) const;
  /// Whether the text is a plain name inside one of the folders of pictures or sounds.
  bool LooksLikeName(std::string_view text) const;

private:
  void List(const Path& root);

  /// Files and folders, from art/ or sound/ down.
  std::unordered_set<std::string> _entries;
};
