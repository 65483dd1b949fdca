#pragma once

#include "server/store/Database.h"

namespace Velk::Server {

using AccountId = std::int64_t;

// The user_version of a store that this server has brought up to date.
inline constexpr std::int64_t SchemaVersion = 3;

// Creates the tables in a new store, and refuses one that a newer server wrote.
void EnsureSchema(Database& database);

// Single values that belong to the whole project, such as its announced version.
std::optional<std::string> ReadProperty(Database& database, std::string_view name);
void WriteProperty(Database& database, std::string_view name, std::string_view value);

} // namespace Velk::Server
