#pragma once

namespace backend {

class Database;

/// Creates the tables in an empty database, and refuses one written by a newer service.
void PrepareSchema(Database& database);

}  // namespace backend
