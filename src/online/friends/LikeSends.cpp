#include "online/friends/LikeSends.h"

#include <charconv>

#include "backend/Error.h"
#include "core/save/SaveJournal.h"
#include "engine/base/DateTime.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"

namespace LikeSends {
namespace {

/// A text flag, so that older games read the flag file as before.
constexpr std::string_view Prefix = "likeSend:";

/// The next field of a note, up to its colon.
std::optional<std::string_view> Field(std::string_view& rest) {
  const size_t colon = rest.find(':');
  if (colon == rest.npos || colon == 0) return std::nullopt;
  const std::string_view field = rest.substr(0, colon);
  rest.remove_prefix(colon + 1);
  return field;
}

/// The service answered, and refused: nothing was given. A lost answer leaves that open.
bool IsRefusal(ErrorCode code) {
  const int status = backend::HttpStatus(code);
  return code != ErrorCode::None && status >= 400 && status < 500;
}

void Grant(SaveManager& save, const Note& note) {
  save.user().AddFriendShipValue(note.playerId, note.likes);
  save.cached().CacheLike(note.playerId, note.likes);
  save.flag().SetStrFlag(note.flag, false);
  using enum SaveFile;
  SaveJournal::SaveTogether(save, {Cached, User, Flag});
}

/// Sends the noted likes and settles the note by the answer. Nothing of a state is taken: the answer may come
/// after the visit has gone.
Routine<> Deliver(Note note) {
  const auto answer = co_await Mgr::Server().SendLikesOnce(note.playerId, note.likes, note.sendId);
  SaveManager& save = Mgr::Save();
  if (!answer.isError) {
    Grant(save, note);
  } else if (IsRefusal(answer.errorCode)) {
    Log::Warning("The likes for {} were refused: {}", note.playerId, answer.errorReport());
    save.flag().SetStrFlag(note.flag, false);
    save.Save(SaveFile::Flag);
  }
}

}  // namespace

std::vector<Note> NotesIn(const FlagData& flags) {
  std::vector<Note> notes;
  for (const std::string& flag : flags.strFlags) {
    if (!flag.starts_with(Prefix)) continue;
    std::string_view rest = std::string_view(flag).substr(Prefix.size());
    const std::optional<std::string_view> id = Field(rest), likes = Field(rest);
    Note note{.flag = flag};
    if (!id || !likes || rest.empty()) continue;
    const auto [end, error] = std::from_chars(likes->data(), likes->data() + likes->size(), note.likes);
    if (error != std::errc() || end != likes->data() + likes->size() || note.likes <= 0) continue;
    note.sendId = std::string(*id);
    note.playerId = std::string(rest);
    notes.push_back(std::move(note));
  }
  return notes;
}

void Send(std::string playerId, int likes) {
  SaveManager& save = Mgr::Save();
  // The moment of the send, to a tenth of a microsecond: no two sends of a player share it.
  Note note{
      .sendId = std::to_string(Clock::UtcNow().ticks()), .likes = likes, .playerId = std::move(playerId)};
  note.flag = fmt::format("{}{}:{}:{}", Prefix, note.sendId, note.likes, note.playerId);
  save.flag().SetStrFlag(note.flag, true);
  if (!save.Save(SaveFile::Flag)) {
    save.flag().SetStrFlag(note.flag, false);
    return;
  }
  Mgr::Server().StartRoutine(Deliver(std::move(note)));
}

Routine<> Resend() {
  for (Note note : NotesIn(Mgr::Save().flag())) {
    Log::Info("Likes for {} were sent before the game stopped, and are settled now", note.playerId);
    co_await Deliver(std::move(note));
  }
}

}  // namespace LikeSends
