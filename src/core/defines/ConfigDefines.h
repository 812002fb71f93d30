#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/files/FileSystem.h"

/// The names and addresses of this edition of the game: the one row of tables/config.csv.
struct ConfigDefines {
  std::string screenshotName = "screenshot.png";
  std::string packageName;
  std::string formUrlEn, formUrlJa, formUrlKo;
  std::string questionnaireUrl;
  /// The game's page on the web; without one, the store is reached by the package name.
  std::string storePageUrl;
  /// What the forms call the six values that the game fills in. The questionnaire has four sets of six.
  std::vector<std::string> formFieldIds, questionnaireFieldIds;
  VORLAPET_FIELDS(screenshotName, packageName, formUrlEn, formUrlJa, formUrlKo, questionnaireUrl,
                  storePageUrl, formFieldIds, questionnaireFieldIds)

  Path screenshotPath() const;
  /// The support form in the player's language, or else in English.
  const std::string& formUrl() const;
};
