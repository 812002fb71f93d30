#pragma once

#include "backend/Arguments.h"
#include "backend/Error.h"
#include "backend/Time.h"
#include "backend/storage/Content.h"
#include "backend/storage/Database.h"

#include <string>
#include <string_view>

namespace backend {

/// What an operation works with. It runs inside one transaction, and returns its answer or throws.
struct Call {
  Database& db;
  const Content& content;
  UnixTime now;
  std::string player;  ///< Whose token came with the request.
  Arguments arguments;
  /// What stores sign their receipts with; empty when the service takes no payments.
  std::string_view storeKey{};
};

}  // namespace backend
