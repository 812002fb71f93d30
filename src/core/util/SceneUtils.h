#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace SceneUtils {

inline bool IsSceneLoaded(std::string_view name) {
  return Scenes::IsLoaded(name);
}

/// The last part of the path, up to its first dot.
inline std::string GetSceneName(std::string_view path) {
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.find('.')));
}

inline std::string GetSceneName(int buildIndex) {
  return GetSceneName(Scenes::registered().at(buildIndex));
}

/// The one `T` there is, after loading its scene on top if need be. Throws when the scene holds none.
template <class T>
Routine<Handle<T>> WaitForSceneLoaded(std::string sceneName) {
  if (!Scenes::Find<T>()) {
    co_await Scenes::Load(sceneName);
    const size_t count = Scenes::FindAll<T>().size();
    if (count == 0) throw std::runtime_error("the scene \"" + sceneName + "\" lacks the object waited for");
    if (count > 1) Log::Error("WaitForSceneLoaded: 対象の型のオブジェクトが複数個見つかりました");
  }
  const Handle<T> found = Scenes::Find<T>();
  co_await NextFrame();
  co_return found;
}

template <class T>
Routine<Handle<T>> WaitForSceneLoaded(int buildIndex) {
  return WaitForSceneLoaded<T>(GetSceneName(buildIndex));
}

}  // namespace SceneUtils
