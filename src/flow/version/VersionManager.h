#pragma once

#include "core/save/data/SavableData.h"
#include "engine/base/Fields.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Component.h"
#include "flow/version/QorvVersion.h"

/// "version.dat": the version that last ran on this data.
struct VersionData final : SavableData {
  std::string version;
  VORLAPET_FIELDS(version)

  void Init() override { version.clear(); }
  bool isAlpha() const;
  bool isBeta() const;
};

/// Knows the installed version, and resets the save data once when a test build gives way to a later stage.
class VersionManager : public Component {
public:
  std::string versionPrefix = "release-";
  /// The newest version, as the title data announces it.
  std::optional<QorvVersion> serverVersion;

  std::string version() const { return versionPrefix + VORLAPET_VERSION; }
  QorvVersion currentVersion() const { return QorvVersion(version()); }
  bool hasServerVersion() const { return serverVersion.has_value(); }

  void Setup();
  /// Does its work once a process.
  void LoadAndCheckValidation();

  static bool IsAlpha(std::string_view text) { return text.starts_with("alpha"); }
  static bool IsBeta(std::string_view text) { return text.starts_with("beta"); }
  static bool IsRelease(std::string_view text) { return !text.empty() && !IsAlpha(text) && !IsBeta(text); }
  /// Whether going from one version to the other resets the save data.
  static bool IsDeleteCheck(std::string_view from, std::string_view to);

private:
  VersionData Load() const;
  static void DeleteAllSaveData();

  Path _saveDataPath;
  bool _isLoaded = false;
};
