/*
 * Keeps the finishes in one map by name, where adding one leaves references to the others valid.
 */
#include "engine/text/TextMaterial.h"

#include <map>

#include "engine/base/Log.h"

namespace {

auto& Materials() {
  static std::map<std::string, TextMaterial, std::less<>> materials{{"", {}}};
  return materials;
}

}  // namespace

void TextMaterial::Define(std::string name, const TextMaterial& material) {
  Materials()[std::move(name)] = material;
}

const TextMaterial& TextMaterial::Named(std::string_view name) {
  if (const auto found = Materials().find(name); found != Materials().end()) return found->second;
  Log::Fault("Missing text material {}", name);
  // Adds a plain entry under the missing name, so the next lookup finds it without logging.
  return Materials()[std::string(name)];
}
