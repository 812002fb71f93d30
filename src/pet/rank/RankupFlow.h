#pragma once

#include <vector>

#include "engine/routine/Routine.h"

class FlagData;
class Main;
class RankData;
struct FurnitureInfo;
struct Vorla;

/// What greets each newborn: a few new words, and the next rank when enough pets have graduated.
namespace RankupFlow {

/// Call it with the interface locked; it leaves it so. Everything is saved before the first popup, in one
/// piece with the state file.
Routine<> StartFlow(Handle<Main> main);
/// Starts reading the celebration's large pictures on another thread when a rank-up is due, so that the frame
/// that opens it, seconds later, has only to show them.
void PrepareAhead();
/// Brings the back end up to date. Failures are only logged.
Routine<> ServerSync();

bool IsRankUpDue(const RankData& rank);
/// Gives the new rank. The last rank has no condition of its own: it follows with the next pet.
int RaiseRank(RankData& rank);
/// The furniture that this rank opens, less what the player has unlocked already.
std::vector<const FurnitureInfo*> GetUnlockedFurnitureInfo(int newRank, const FlagData& flags);
/// Up to three different vorlas that are still locked, never a hook.
std::vector<const Vorla*> SampleUnlockedVorlaSet();

}  // namespace RankupFlow
