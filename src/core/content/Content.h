#pragma once

#include "core/content/ContentReport.h"
#include "core/defines/DefineManager.h"
#include "core/text/LocalizationManager.h"

/// All the texts and tables of one content folder.
struct Content {
  /// Loads the folder and runs every check on it.
  Content(const Path& folder, ContentReport& report);

  /// The game's own content, loaded on first use. Throws ContentError, in the checker's words, if it is
  /// broken.
  static Content& Shipped();

  LocalizationManager texts;
  DefineManager defines;
  /// False when a file could not be read as written; checking the rules would then only repeat that.
  bool isReadable = false;
};
