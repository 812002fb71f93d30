#pragma once

#include "core/save/SaveManager.h"
#include "core/tables/Vorla.h"

/// What a graduate says of itself. Without a meal in its life it has no favourite and no word.
struct GraduationWords {
  const PersonalDaignosis* diagnosis = nullptr;
  const Vorla* favorite = nullptr;
  const GraduateQorvWord* word = nullptr;
};

/// How a graduation came out.
struct GraduationOutcome {
  bool isStaying = true;
  int coins = 0;
  int candies = 0;
};

/// The rules of the ends of a life, apart from their staging. They change the save data in memory only.
namespace GraduationRules {

inline constexpr int EventCandies = 30;

/// Chooses what the record does not name yet, and enters it there.
GraduationWords SelectWord(const OneCharaData& pet, GraduateData& record);

int CalcGradCoin(const PlayData& play);
/// For a character that the player had never found.
int CalcNewFound(const CharaInfo& chara, const GraduateData& record, const PlayData& play);

/// Pays, and lets the pet settle in (in the place of the record's `trashCharaIndex`) or leave.
void Conclude(SaveManager& save, const GraduationOutcome& outcome);

/// Adds the next pet, unless one is already waiting for its first meal.
void BeginNextLife(CharaData& chara);
/// Boxes the oldest graduates until the room holds no more than it may. Gives their indexes.
std::vector<int> BoxOverflow(CharaData& chara, int roomSize);

}  // namespace GraduationRules
