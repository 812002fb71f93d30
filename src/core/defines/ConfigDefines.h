#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/files/FileSystem.h"

/// The names and addresses of this edition of the game: the one row of tables/config.csv.
struct ConfigDefines {
  std::string screenshotName = "screenshot.png";
  std::string packageName;
  std::string formUrlEn, formUrlJa, formUrlKo;
  std::string questionnaireUrl;
  VORLAPET_FIELDS(screenshotName, packageName, formUrlEn, formUrlJa, formUrlKo, questionnaireUrl)

  Path screenshotPath() const;
  /// The support form in the player's language, or else in English.
  const std::string& formUrl() const;
};
