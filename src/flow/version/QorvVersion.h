#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

VORLAPET_ENUM(VerType, Alpha, Beta, Release)

/// A version such as "1.2.3" or "beta-1.2.3", in a form that can be compared.
struct QorvVersion {
  VerType type = VerType::Alpha;
  int major = 0;
  int minor = 0;
  int build = 0;

  QorvVersion() = default;
  /// Logs what it cannot read: a bad stage gives alpha 0.0.0, a bad number 0.
  explicit QorvVersion(std::string_view text);
  static std::optional<QorvVersion> TryParse(std::string_view text);

  /// A stage weighs a hundred majors, a major a hundred minors, a minor a hundred builds.
  int CompareTo(const QorvVersion& other) const;
  bool IsHigherThan(const QorvVersion& other) const { return CompareTo(other) > 0; }
  std::string ToNoPrefixString() const;
};
