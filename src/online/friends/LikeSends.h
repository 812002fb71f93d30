#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"

class FlagData;

/// Likes are counted twice: by the service for the room liked, and in the files for the friendship and the
/// day's likes sent. So a send is first noted among the text flags of "flag.dat", with an id of its own, and
/// the service gives the likes of an id once. Its answer grants the friendship and the count and drops the
/// note in one step; a note that a death or a lost answer left is sent again at the next start, and a refusal
/// drops it with nothing granted.
namespace LikeSends {

/// Notes the send and makes it. Nothing is sent when the note cannot be saved.
void Send(std::string playerId, int likes);
/// Sends again each note left over, and settles it by the answer.
Routine<> Resend();

/// The notes as "likeSend:ID:LIKES:PLAYER" flags, for tests.
struct Note {
  std::string flag;
  std::string sendId;
  int likes = 0;
  std::string playerId;
};
std::vector<Note> NotesIn(const FlagData& flags);

}  // namespace LikeSends
