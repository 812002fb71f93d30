/*
 * Holds the log's lines in memory and rewrites the whole file when they have changed. Write only
 * adds a line and marks the log as unsaved; Save runs late in the frame and on destruction, so
 * many lines in one frame cost one write.
 */
#include "platform/desktop/ActivityLog.h"

#include <sstream>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/files/Paths.h"

namespace platform {
namespace {

Path LogFile() {
  return Paths::data() / "activity.log";
}

}  // namespace

void ActivityLog::OnCreated() try {
  std::istringstream earlier(FileSystem::Current().Read(LogFile()).value_or(""));
  // Earlier lines are not trimmed here; the next Write brings the log down to MaxLines.
  for (std::string line; std::getline(earlier, line);) _lines.push_back(line);
} catch (const FileError& error) {
  Log::Warning("{}", error.what());
}

void ActivityLog::Write(std::string_view service, std::string_view what) {
  _lines.push_back(fmt::format("{}  {:<13} {}", Clock::Now().ToString("yyyy-MM-dd HH:mm:ss"), service, what));
  while (_lines.size() > MaxLines) _lines.pop_front();
  _isSaved = false;
}

void ActivityLog::Save() try {
  // The flag is set before the write, so after a failure the file is not tried again until another
  // line arrives.
  if (std::exchange(_isSaved, true)) return;
  FileSystem::Current().Replace(LogFile(), fmt::format("{}\n", fmt::join(_lines, "\n")),
                                FileSystem::Flush::No);
} catch (const FileError& error) {
  Log::Warning("{}", error.what());
}

}  // namespace platform
