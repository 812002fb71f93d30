#pragma once

#include "backend/operations/Call.h"

#include <span>
#include <string_view>

namespace backend {

/// One thing that a client can ask for, at "/v1/" followed by its name.
struct Operation {
  std::string_view name;
  Json (*run)(const Call&);
  Access access;
  bool needsLogin = true;
  bool readsContent = false;
};

std::span<const Operation> AllOperations();

}  // namespace backend
