#pragma once

#include <memory>
#include <vector>

#include "core/save/data/OneCharaData.h"
#include "core/save/data/SavableData.h"

struct QorvReaction;
struct Vorla;

/// "chara.dat": the pet, and every graduate in the room or the box.
class CharaData final : public SavableData {
public:
  std::vector<ParamType> recentEatQorvTypes;  ///< The last 30 meals, oldest first.
  VORLAPET_FIELDS(_total, _all, kc, tk, recentEatQorvTypes)

  void Init() override { *this = {}; }
  void CheckValidation() override;

  /// In order of birth; no entry is null.
  const std::vector<std::shared_ptr<OneCharaData>>& allCharacters() const { return _all; }
  /// The pet being raised; null before the first birth, and after a graduate has left.
  std::shared_ptr<OneCharaData> mainCharaData() const;
  /// The record with this `idx`, or null.
  std::shared_ptr<OneCharaData> GetOneCharaDataAt(int characterIndex) const;
  /// Its position in `allCharacters`, or -1.
  int GetIndexOf(int characterIndex) const;

  /// A newborn with the next index. As the target, it takes the mark from every other.
  std::shared_ptr<OneCharaData> AddNewCharacter(bool asTarget);
  bool RemoveCharacter(int characterIndex);
  int totalMadeCharacterSize() const { return _total; }

  /// Meals in the pet's present phase, and meals ever.
  int qorvCount() const { return kc; }
  int totalOfQorv() const { return tk; }
  void InitOnePhaseData() { kc = 0; }

  /// Both need a pet.
  void EatVorla(const Vorla& vorla, const QorvReaction& reaction);
  void Evolve(const CharaTemplate& next);

  void AddRecentQorvParam(ParamType type);
  /// How often each axis was eaten lately, six bits an axis, and the way back from that number.
  int GetRecentQorvParamScore() const;
  static Param GetRecentQorvParamFromScore(int score);

private:
  OneCharaData& RequirePet() const;

  int _total = 0;
  std::vector<std::shared_ptr<OneCharaData>> _all;
  int kc = 0;
  int tk = 0;
};
