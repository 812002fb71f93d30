/*
 * Turns a login id into an account and a token, and later turns that token back into its player.
 * Login hashes the id, finds or creates the account and has IssueToken store the new token's hash;
 * Authenticate checks a presented token against the stored hashes. The profile calls build on
 * Account, and NamedOrCaller decides whose data they show. Everything works through the connection
 * it is handed, so its changes commit or roll back with the caller's transaction.
 */
#include "backend/operations/Accounts.h"

#include "backend/operations/Statistics.h"
#include "backend/storage/Secrets.h"

#include <algorithm>

namespace backend::accounts {
namespace {

/// A player's newest logins stay valid, so that a second device does not throw out the first.
constexpr int TokensPerPlayer = 8;
constexpr std::size_t PlayerIdBytes = 8;
constexpr std::size_t TokenBytes = 24;
constexpr std::ptrdiff_t MaxDisplayNameLength = 25;
constexpr const char* EntityType = "player";

std::string CreateAccount(const Call& call, const std::string& loginHash) {
  std::string player = RandomHex(PlayerIdBytes);
  call.db.Run("INSERT INTO accounts(player, login_hash, created, last_login) VALUES(?1, ?2, ?3, ?3)", player,
              loginHash, call.now);
  return player;
}

/// A token starts with its player's id, so that checking it reads only that player's few hashes.
std::string IssueToken(const Call& call, const std::string& player) {
  std::string token = player + "." + RandomHex(TokenBytes);
  call.db.Run("UPDATE accounts SET last_login = ?, logins = logins + 1 WHERE player = ?", call.now, player);
  // Read after the count was raised. Slots run from 0 to 7 and are reused: when the count reaches
  // 9, the slot is 9 % 8 = 1, and the token stored at count 1 is replaced.
  const std::int64_t slot =
      call.db.Number("SELECT logins FROM accounts WHERE player = ?", player) % TokensPerPlayer;
  call.db.Run(
      "INSERT INTO tokens VALUES(?, ?, ?) ON CONFLICT(player, slot) DO UPDATE SET token_hash = "
      "excluded.token_hash",
      player, slot, Hash(token));
  return token;
}

// The player must exist: the fields are read straight from the row.
Json Account(Database& db, const std::string& player) {
  Rows row = db.Query("SELECT display_name, created, last_login FROM accounts WHERE player = ?", player);
  row.Next();
  return {{"playerId", player},
          {"displayName", row.IsNull(0) ? Json() : Json(row.Text(0))},
          {"created", FormatTime(row.Int(1))},
          {"lastLogin", FormatTime(row.Int(2))}};
}

bool IsDisplayName(const std::string& name) {
  // UTF-8 continuation bytes look like 10xxxxxx and are not counted, so "é", the bytes C3 A9, is
  // one character.
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  // The byte is unsigned, as a signed char from 0x80 up would be negative and pass for a control
  // character.
  const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
  return std::ranges::count_if(name, startsCharacter) <= MaxDisplayNameLength &&
         std::ranges::none_of(name, isControl);
}

}  // namespace

Json Login(const Call& call) {
  const bool mayCreate = call.arguments.Flag("createAccount");
  const std::string salt = call.db.Text("SELECT value FROM settings WHERE name = 'salt'").value();
  // All logins share one salt, so the same id gives the same hash and can be looked up by it.
  const std::string loginHash = Hash(salt + call.arguments.Name("customId"));
  const auto known = call.db.Text("SELECT player FROM accounts WHERE login_hash = ?", loginHash);
  if (!known && !mayCreate) {
    throw ServiceError(ErrorCode::AccountNotFound, "No account has that login id.");
  }
  const std::string player = known ? *known : CreateAccount(call, loginHash);
  return {{"playerId", player},
          {"token", IssueToken(call, player)},
          {"newlyCreated", !known},
          {"entity", {{"id", player}, {"type", EntityType}}}};
}

Json ReadAccount(const Call& call) {
  return Account(call.db, NamedOrCaller(call));
}

Json ReadProfile(const Call& call) {
  return {{"profile", Profile(call.db, NamedOrCaller(call))}};
}

Json SetDisplayName(const Call& call) {
  const std::string name = call.arguments.Name("displayName");
  if (!IsDisplayName(name)) {
    throw ServiceError(ErrorCode::InvalidRequest, "A name is 1 to 25 printable characters.");
  }
  call.db.Run("UPDATE accounts SET display_name = ? WHERE player = ?", name, call.player);
  return {{"displayName", name}};
}

Json SetLanguage(const Call& call) {
  // Naming an entity is optional, but a named one must be the caller.
  if (call.arguments.Has("entity") && call.arguments.Object("entity").Text("id") != call.player) {
    throw ServiceError(ErrorCode::NotAuthorized, "A player sets only their own language.");
  }
  call.db.Run("UPDATE accounts SET language = ? WHERE player = ?", call.arguments.Name("language"),
              call.player);
  return Json::object();
}

std::string Authenticate(Database& db, const std::string& token) {
  // The id before the dot is only a claim that narrows the search; the hash of the whole token
  // proves it. Without a dot, the whole text is taken as the id.
  std::string player = token.substr(0, token.find('.'));
  if (db.Number("SELECT 1 FROM tokens WHERE player = ? AND token_hash = ?", player, Hash(token)) == 0) {
    throw ServiceError(ErrorCode::NotAuthenticated, "Log in first.");
  }
  return player;
}

void Require(Database& db, const std::string& player) {
  if (db.Number("SELECT 1 FROM accounts WHERE player = ?", player) == 0) {
    throw ServiceError(ErrorCode::AccountNotFound, "No player has that id.");
  }
}

std::string NamedOrCaller(const Call& call) {
  if (!call.arguments.Has("playerId")) {
    return call.player;
  }
  // A named id comes from the request, so it is checked before anything is read for it.
  std::string player = call.arguments.Text("playerId");
  Require(call.db, player);
  return player;
}

Json Profile(Database& db, const std::string& player) {
  Json profile = Account(db, player);
  profile["statistics"] = statistics::All(db, player);
  return profile;
}

// Empty when the query gives no value.
std::string Language(const Call& call) {
  return call.db.Text("SELECT language FROM accounts WHERE player = ?", call.player).value_or("");
}

}  // namespace backend::accounts
