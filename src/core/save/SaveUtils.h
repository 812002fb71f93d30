#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/files/FileSystem.h"

/// A record as compact JSON text.
struct JsonSaveSerializer {
  template <class T>
  static std::string Serialize(const T& value) {
    return Json(value).dump();
  }

  template <class T>
  static T Deserialize(std::string_view bytes) {
    return JsonValue<T>(Json::parse(bytes));
  }
};

/// Small files that have no backup twin, such as the version file. Every error reaches the caller.
struct SaveUtils {
  static bool ExistsSaveData(const Path& path) { return FileSystem::Current().Exists(path); }
  static void WriteAllBytes(const Path& path, std::string_view bytes) {
    FileSystem::Current().Replace(path, bytes);
  }

  static std::string ReadAllBytes(const Path& path) {
    if (auto bytes = FileSystem::Current().Read(path)) return std::move(*bytes);
    throw FileError("there is no file " + path.string());
  }

  template <class T, class Serializer = JsonSaveSerializer>
  static T Load(const Path& path) {
    return Serializer::template Deserialize<T>(ReadAllBytes(path));
  }

  template <class T, class Serializer = JsonSaveSerializer>
  static void Save(const Path& path, const T& data) {
    WriteAllBytes(path, Serializer::Serialize(data));
  }
};
