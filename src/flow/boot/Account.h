#pragma once

#include "engine/routine/Routine.h"

namespace Boot {

Routine<> CheckPrivacyPolicy();
/// Until a date is given or the question is skipped, each boot asks once.
Routine<> CheckBirthday();
/// Ends logged in and with the server's time. A player without an id gets a free one first.
Routine<> Login();
Routine<> SendLanguage();
/// For a player with friends: the first upload of the room, and the account's start date.
Routine<> CompletePublicProfile();

}  // namespace Boot
