#pragma once

#include "backend/storage/Database.h"

namespace backend {

/// A connection to a PostgreSQL server, at a "postgresql://" address. Its transactions each see one moment of
/// the world; one that another connection's made impossible throws Conflict.
std::unique_ptr<Database> OpenPostgreSql(const std::string& address);

/// The statement as the server reads it: `$N` for each `?N` or `?`, and a conflict clause for `INSERT OR
/// IGNORE`. Gives the number of values in `count`.
std::string ToPostgreSql(std::string_view sql, int& count);

}  // namespace backend
