/*
 * Holds the conditions and odds behind the presents. ChooseTicketPrizes depends on its arguments
 * alone, while DrawBoxCandies draws its own random number.
 */
#include "room/present/BoxRules.h"

#include "core/save/data/CharaData.h"
#include "engine/base/Random.h"

bool HasRaisedPastFirstPet(const CharaData& chara) {
  // The phase matters only at a count of exactly 2: a count of 1 fails and 3 passes whatever the
  // pet's phase.
  if (chara.totalMadeCharacterSize() != 2) return chara.totalMadeCharacterSize() > 2;
  const auto pet = chara.mainCharaData();
  return pet && pet->phaseType() >= Phase::Shishun;
}

std::vector<TicketPrize> ChooseTicketPrizes(float draw, int plainAmount) {
  using enum ItemType;
  // The bounds are running totals and must stay in ascending order. The entry at 0.05 follows
  // 0.02, so its chance is 0.03.
  static const std::pair<float, std::vector<TicketPrize>> Lottery[] = {
      {0.01f,
       {{RelotteryTicketLove, 5},
        {RelotteryTicketDark, 5},
        {RelotteryTicketMajime, 5},
        {RelotteryTicketYouki, 5},
        {RelotteryTicketCool, 5}}},
      {0.02f, {{RelotteryTicketHook, 1}}},
      {0.05f, {{RelotteryTicket, 5}}},
      {0.10f, {{RelotteryTicketLove, 1}}},
      {0.15f, {{RelotteryTicketDark, 1}}},
      {0.20f, {{RelotteryTicketMajime, 1}}},
      {0.25f, {{RelotteryTicketYouki, 1}}},
      {0.30f, {{RelotteryTicketCool, 1}}},
  };
  for (const auto& [upTo, prizes] : Lottery) {
    // The first bound not below the draw wins: 0.04 passes 0.01 and 0.02 and stops at 0.05, for
    // five plain tickets.
    if (draw <= upTo) return prizes;
  }
  return {{RelotteryTicket, plainAmount}};
}

int DrawBoxCandies(int eventId) {
  constexpr int FrugalEvent = 22;
  return eventId == FrugalEvent ? Random::Range(10, 31) : Random::Range(40, 81);
}
