#pragma once

#include "engine/routine/Routine.h"

class Main;

/// The yearly party, with its gift of gems.
namespace BirthdayFlow {

/// By the server's date. On any other day it also forgets that this year's party was held.
bool CheckIfBirthday();
/// Does nothing unless a party is due. The caller holds the interface lock.
Routine<> StartFlow(Handle<Main> main);

}  // namespace BirthdayFlow
