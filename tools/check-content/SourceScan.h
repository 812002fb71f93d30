#pragma once

#include "core/content/ContentReport.h"
#include "core/content/checks/Assets.h"
#include "core/text/LocalizationManager.h"
#include "engine/files/FileSystem.h"

/// Checks that every text key, picture and sound which the code names as a literal is in the content.
/// A literal is a text key when it goes to `Localize` or to a parameter or field named like `headerKey`, and
/// when it is in snake case and starts with the same word as some text's key.
void CheckSources(const Path& sourceFolder, const Assets& assets, const LocalizationManager& texts,
                  ContentReport& report);
