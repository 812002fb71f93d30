#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace platform {

/// "activity.log" in the data folder: the newest of what a phone would have reported to others.
class ActivityLog : public Component {
public:
  static constexpr size_t MaxLines = 500;

  void Write(std::string_view service, std::string_view what);

  void OnCreated() override;
  void OnLateFrame() override { Save(); }
  void OnDestroyed() override { Save(); }

private:
  void Save();

  std::deque<std::string> _lines;
  bool _isSaved = true;
};

}  // namespace platform
