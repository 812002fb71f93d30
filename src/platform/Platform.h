#pragma once

#include "engine/scene/Node.h"

/// What a phone would supply. Each service is a component behind a small interface, on one node that
/// outlives every scene. A port adds its own there; desktop/ has the stand-ins.
namespace platform {

Node& Root();

/// The service behind that interface: `platform::Get<platform::ShareSheet>().Show(...)`.
template <class Service>
Service& Get() {
  return *Root().Get<Service>();
}

}  // namespace platform
