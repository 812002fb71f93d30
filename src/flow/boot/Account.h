#pragma once

#include "engine/routine/Routine.h"

namespace Boot {

Routine<> CheckPrivacyPolicy();
/// Until a date is given or the question is skipped, each boot asks once.
Routine<> CheckBirthday();
/// Ends logged in and with the server's time. A player without an id gets a free one first.
Routine<> Login();
Routine<> SendLanguage();
/// For a player with friends: the first upload of the room, the account's start date, and the name that the
/// service holds when the file missed it.
Routine<> CompletePublicProfile();

}  // namespace Boot
