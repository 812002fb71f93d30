#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace UIScriptCreator {

/// Wires a test screen by name. The fields that count are those in the component's VORLAPET_FIELDS list.
class UIScriptCreatorUtils {
public:
  template <Record T>
  static std::span<const std::string_view> GetSerializeFields(const T& /*component*/) {
    return T::FieldKeys;
  }

  static bool IsSerializeField(const Record auto& component, std::string_view name) {
    return std::ranges::count(GetSerializeFields(component), name) > 0;
  }

  /// Points each handle to a component at the one on the node of the same name, on or below its own.
  static void SetSerializeField(Record auto& component) {
    ForEachField(component, [&](std::string_view name, auto& field) {
      if constexpr (requires { SetSerializeFieldRecursively(component.node(), name, field); }) {
        SetSerializeFieldRecursively(component.node(), name, field);
      }
    });
  }

  /// It does not look below a match, and of several the last stays.
  template <std::derived_from<Component> T>
  static void SetSerializeFieldRecursively(Node& root, std::string_view name, Handle<T>& field) {
    if (root.name == name) {
      field = root.Get<T>();
      return Log::Info("Set {} = {}", name, field ? root.path() : "");
    }
    for (Node& child : root.children()) SetSerializeFieldRecursively(child, name, field);
  }
};

}  // namespace UIScriptCreator
