#pragma once

#include <string>

/// Questions that only an Android phone can answer.
class AndroidUtils {
public:
  /// The app's own files folder; empty on any other system, or when the query fails.
  static std::string GetInternalStoragePath();
};
