#pragma once

#include <memory>

#include "core/content/ContentReport.h"
#include "engine/files/FileSystem.h"

class DefineManager;
class LocalizationManager;

/// Opens a content folder for play. Broken content throws ContentError, in the words of the checker.
namespace Content {

std::unique_ptr<LocalizationManager> OpenTexts(const Path& folder);
std::unique_ptr<DefineManager> OpenTables(const Path& folder);

}  // namespace Content
