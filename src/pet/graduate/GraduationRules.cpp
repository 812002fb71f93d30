/*
 * Decides what a graduate says, what it earns and who lives in the room afterwards, working on the
 * save data it is handed. SelectWord writes its choices into the graduation record, and Conclude
 * later reads the favourite from that same record, so the words have to be selected before the
 * graduation is concluded. BeginNextLife and BoxOverflow then prepare the room for the next pet;
 * writing to disk is left to the caller.
 */
#include "pet/graduate/GraduationRules.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "engine/base/Random.h"
#include "pet/reward/QorvLogic.h"

namespace GraduationRules {
namespace {

template <class Row>
const Row* PickOrNull(const std::vector<const Row*>& rows) {
  return rows.empty() ? nullptr : Random::Pick(rows);
}

// Finds the smallest distance first, then picks at random among the rows that share it. With
// distances 2, 1 and 1, `nearest` ends at 1 and one of the last two rows is picked. An empty table
// gives null.
const PersonalDaignosis* ChooseDiagnosis(ParamType type) {
  const PersonalDaignosisTable& table = Defines().pdTable;
  int nearest = 100;
  for (const PersonalDaignosis& row : table) nearest = std::min(nearest, Distance(type, row.type));
  return PickOrNull(
      table.Where([&](const PersonalDaignosis& row) { return Distance(type, row.type) == nearest; }));
}

void ChooseFavorite(std::span<const int> eaten, GraduationWords& words) {
  // Picks from the meals as they were eaten, repeats included: in a list of A, A, B, two of the
  // three entries lead to A.
  words.favorite = eaten.empty() ? nullptr : Defines().FindVorla(Random::Pick(eaten));
  words.word = words.favorite ? PickOrNull(Defines().gradQorvTable.WhereEqual(&GraduateQorvWord::category,
                                                                              words.favorite->category))
                              : nullptr;
}

void SettleIn(SaveManager& save, OneCharaData& pet) {
  const CharaInfo& info = *pet.charaInfo();
  if (const LastCharaNews* news = Defines().lastcharaNewsTable.ChooseRandomCharaNews(info))
    save.cached().SetRecentNews(RecentNewsType::LastGraduateChara, news->GetNewsBody(info.number));

  const GraduateData& record = save.state().graduate;
  pet.likeId = record.gradQorvId;
  // -1 means that nobody has to make room for the pet.
  if (record.trashCharaIndex == -1) return;
  save.chara().RemoveCharacter(record.trashCharaIndex);
  // The errand refers to its character by index, which would otherwise outlive the character.
  if (save.play().shopping.characterIndex == record.trashCharaIndex) save.play().shopping.Reset();
}

}  // namespace

GraduationWords SelectWord(const OneCharaData& pet, GraduateData& record) {
  GraduationWords words{.diagnosis = Defines().pdTable.Find(record.pdKey),
                        .favorite = Defines().FindVorla(record.gradQorvId),
                        .word = Defines().gradQorvTable.Find(record.gradQorvWordKey)};
  if (!words.diagnosis) words.diagnosis = ChooseDiagnosis(pet.param.GetParamType());
  // Favourite and word are chosen as a pair, since the word has to fit the favourite's category.
  // If either is missing, both are chosen anew. A pet without meals gets -1 for both, and null
  // again on the next call.
  if (!words.favorite || !words.word) ChooseFavorite(pet.vorlaIds(), words);

  record.pdKey = words.diagnosis ? words.diagnosis->key : -1;
  record.gradQorvId = words.favorite ? words.favorite->vorlaId : -1;
  record.gradQorvWordKey = words.word ? words.word->key : -1;
  return words;
}

int CalcGradCoin(const PlayData& play) {
  return QorvLogic::CalcCoinWithBuf(QorvLogic::CalcGraduateRewardCoin(play.rankData.qorvRank), play);
}

int CalcNewFound(const CharaInfo& chara, const GraduateData& record, const PlayData& play) {
  return record.isNew ? QorvLogic::CalcCoinWithBuf(QorvLogic::CalcNewCharaFoundBonus(chara), play) : 0;
}

void Conclude(SaveManager& save, const GraduationOutcome& outcome) {
  // This shared pointer keeps the pet alive after RemoveCharacter, for the mission counts below.
  const std::shared_ptr<OneCharaData> pet = save.chara().mainCharaData();
  MissionData& mission = save.play().mission;
  save.inplay().coin += outcome.coins;
  mission.AddSizeOfCandies(HeldEvent::id(), outcome.candies);

  if (outcome.isStaying) {
    SettleIn(save, *pet);
  } else {
    save.chara().RemoveCharacter(pet->idx);
  }

  if (HeldEvent::isHeld() && HeldEvent::info()->hasMission) {
    ++mission.graduatedParamType[static_cast<int>(pet->charaInfo()->type)];
    ++mission.graduatedCharaKey[pet->currentCharacterKey()];
  }
}

void BeginNextLife(CharaData& chara) {
  chara.InitOnePhaseData();
  const std::shared_ptr<OneCharaData> pet = chara.mainCharaData();
  // Makes a repeated call harmless to the number of pets: a main pet in its first phase that has
  // not eaten counts as the newborn, and no second one is added.
  const bool isBorn = pet && pet->phaseType() == Phase::Yosho1 && pet->countOfVorlaIds() == 0;
  if (!isBorn) chara.AddNewCharacter(/*asTarget=*/true);
}

std::vector<int> BoxOverflow(CharaData& chara, int roomSize) {
  // A copy of the list, so erasing and sorting leave the saved order alone. The entries still
  // point to the saved characters, so setting `inBox` takes effect there.
  auto inRoom = chara.allCharacters();
  std::erase_if(inRoom, [](const auto& each) { return each->inBox; });
  std::ranges::sort(inRoom, {}, &OneCharaData::idx);

  std::vector<int> boxed;
  for (const auto& each : inRoom) {
    // With 10 in the room and a limit of 8, it stops after two are boxed, as 10 - 2 <= 8. The
    // target is passed over and stays, even if the room remains over its limit.
    if (std::ssize(inRoom) - std::ssize(boxed) <= roomSize) break;
    if (each->isTarget()) continue;
    each->inBox = true;
    boxed.push_back(each->idx);
  }
  return boxed;
}

}  // namespace GraduationRules
