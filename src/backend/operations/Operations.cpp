/*
 * Holds the two tables that turn a name from a client into a function to run. The outer table
 * lists the operations, each with the access it needs and whether it needs a login or the loaded
 * content. One of them, "function", looks up a second name in the inner table and runs that entry
 * with a call of its own. Both tables use the same function signature, so a handler can stand in
 * either.
 */
#include "backend/operations/Operations.h"

#include "backend/operations/Accounts.h"
#include "backend/operations/Friends.h"
#include "backend/operations/Inventory.h"
#include "backend/operations/PlayerData.h"
#include "backend/operations/Receipts.h"
#include "backend/operations/Statistics.h"
#include "backend/operations/Title.h"

#include <algorithm>

namespace backend {
namespace {

struct CloudFunction {
  std::string_view name;
  Json (*run)(const Call&);
};

// The questionnaire gifts go to the caller; their "playerId" argument is deliberately not read.
constexpr CloudFunction CloudFunctions[] = {
    {"FollowUser", friends::Follow},
    {"CancelFollow", friends::CancelFollow},
    {"BlockUser", friends::Block},
    {"CheckBlock", friends::CheckBlock},
    {"SendLikes", friends::SendLikes},
    {"QuestionnairePresent",
     [](const Call& call) { return inventory::GiveOnce(call, "questionnaire_first"); }},
    {"GiveQuestionnairePresent",
     [](const Call& call) { return inventory::GiveOnce(call, "questionnaire_second"); }},
};

// The client names the function in "name" and puts that function's own arguments under "argument";
// its answer comes back under "result".
Json RunCloudFunction(const Call& call) {
  const std::string name = call.arguments.Name("name");
  // The name must match exactly, including case.
  const auto* function = std::ranges::find(CloudFunctions, name, &CloudFunction::name);
  if (function == std::end(CloudFunctions)) {
    throw ServiceError(ErrorCode::UnknownOperation, "No cloud function has that name.");
  }
  // The inner call keeps the database, content, time and player but sees only the "argument"
  // object. The store key is not passed on.
  Json result =
      function->run({call.db, call.content, call.now, call.player, call.arguments.Object("argument")});
  // Reached only when the function did not throw, so a refused call leaves no event from here.
  if (call.arguments.Flag("generatePlayerEvent")) {
    statistics::RecordEvent(call, "cloud_function", ToText({{"name", name}}));
  }
  return {{"result", std::move(result)}};
}

// Rows without field names rely on the order name, run, access, and take the defaults: login
// needed, content not read. C++ does not let a row mix both styles, so a row that sets a later
// flag names its fields. "data/read" is not under Access::Read, as it can delete the "restore"
// key. "function" reads content because the questionnaire gifts look up the catalogue, while
// "content/url" only looks for a file on disk.
constexpr Operation Operations[] = {
    {.name = "login", .run = accounts::Login, .access = Access::Note, .needsLogin = false},
    {.name = "time", .run = title::ReadTime, .access = Access::Read, .needsLogin = false},
    {"account/read", accounts::ReadAccount, Access::Read},
    {"profile/read", accounts::ReadProfile, Access::Read},
    {"profile/name", accounts::SetDisplayName, Access::Write},
    {"profile/language", accounts::SetLanguage, Access::Write},
    {"data/write", playerData::Write, Access::Write},
    {"data/read", playerData::Read, Access::Note},
    {"statistics/write", statistics::Write, Access::Write},
    {"statistics/read", statistics::Read, Access::Read},
    {"leaderboard/read", statistics::ReadLeaderboard, Access::Read},
    {"events/write", statistics::WriteEvent, Access::Note},
    {"friends/read", friends::List, Access::Read},
    {"currency/subtract", inventory::SubtractCurrency, Access::Write},
    {"purchase/validate", receipts::Validate, Access::Write},
    {"purchase/granted", receipts::Granted, Access::Write},
    {.name = "function", .run = RunCloudFunction, .access = Access::Write, .readsContent = true},
    {.name = "title/data", .run = title::ReadData, .access = Access::Read, .readsContent = true},
    {.name = "title/news", .run = title::ReadNews, .access = Access::Read, .readsContent = true},
    {"content/url", title::ReadContentUrl, Access::Read},
    {.name = "catalog/read", .run = inventory::ReadCatalog, .access = Access::Read, .readsContent = true},
    {.name = "inventory/read", .run = inventory::Read, .access = Access::Read, .readsContent = true},
    {.name = "inventory/open", .run = inventory::Open, .access = Access::Write, .readsContent = true},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const Operation> AllOperations() {
  return Operations;
}

}  // namespace backend
