#pragma once

#include "engine/routine/Routine.h"
#include "flow/version/QorvVersion.h"
#include "platform/service/Answers.h"

/// What the operator's title data says about entering the game. A part that is missing or unreadable is
/// empty.
struct TitleStatus {
  /// The notice comes in the language asked for, or else in English.
  struct Maintenance {
    bool isOn = false;
    std::optional<DateTime> endTime;
    std::string message;
  };

  std::optional<Maintenance> maintenance;
  std::optional<QorvVersion> version;

  static TitleStatus Read(const platform::DataAnswer& title, const std::string& language);
};

namespace Boot {

/// Ends when no maintenance is on, no newer version is required and every schedule has been read.
Routine<> CheckTitleData();

}  // namespace Boot
