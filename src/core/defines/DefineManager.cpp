/*
 * Supplies the registry, links its rows and finds reward pictures. `Setup` has to follow the
 * filling of the tables, because it records references between their rows; the lookups then only
 * read. Picture requests end in `GetSprite`, unless a graded picture is found first.
 */
#include "core/defines/DefineManager.h"

#include "core/content/Content.h"

namespace {

auto SerifTablesOf(auto& defines) {
  return std::array{&defines.giftSerifTable, &defines.affectionSerifTable, &defines.loginSerifTable,
                    &defines.otherPlayerSerifTable, &defines.changeAccSerifTable};
}

// Matches by `serifId`, and overwrites the old link, so a second run gives the same result.
void LinkNarrations(SerifTable& serifs, const NarrationTable& narrations) {
  for (SerifBase& serif : serifs.rows) {
    serif.narration = narrations.FindIf([&](const Narration& row) { return row.serifId == serif.serifId; });
  }
}

// The member pointer lets one helper serve several row types; a null row gives an empty sprite.
template <class Row>
Sprite PictureOf(const Row* row, auto picture) {
  return row ? row->*picture : Sprite();
}

}  // namespace

DefineManager& DefineManager::Instance() {
  // Checked first, so a registry that a test has made is used and the shipped content is not
  // loaded.
  if (DefineManager* current = Current()) return *current;
  return Content::Shipped().defines;
}

void DefineManager::Setup() {
  acc.Setup();
  charaGift.Setup();
  for (SerifTable* serifs : SerifTablesOf(*this)) LinkNarrations(*serifs, narrationTable);
}

std::vector<const Vorla*> DefineManager::GetVorlaListAt(Phase phase) const {
  std::vector<const Vorla*> vorlas = vorlaTable.validRows();
  // Only the local list of pointers shrinks; the table keeps its rows.
  std::erase_if(vorlas, [&](const Vorla* vorla) { return vorla->phase != phase; });
  return vorlas;
}

std::array<const SerifTable*, 5> DefineManager::serifTables() const {
  return SerifTablesOf(*this);
}

Sprite DefineManager::GetSprite(RewardType type, int rewardId) const {
  if (IsFurniture(type)) return PictureOf(furniture.GetInfo(rewardId), &FurnitureInfo::sprite);
  if (type == RewardType::CharaGift) return PictureOf(charaGift.GetInfo(rewardId), &CharaGift::iconSprite);
  if (type == RewardType::ProfileIcon)
    return PictureOf(profileIconTable.Find(rewardId), &ProfileIconInfo::iconSprite);
  // Kinds without a table of their own share this one, so the type is needed along with the id.
  return PictureOf(rewardTable.FindAny(type, rewardId), &RewardInfo::iconSprite);
}

Sprite DefineManager::GetGradedSprite(RewardType type, int rewardId, int amount) const {
  const Sprite graded = gradedSpritesTable.FindSprite(type, rewardId, amount);
  return graded ? graded : GetSprite(type, rewardId);
}

Sprite DefineManager::GetFramePortrait(int furnitureId) const {
  // Two steps: the furniture id gives the character's number, and that number gives the profile
  // icon's id.
  const int charaNumber = affectionCharaRewardTable.GetCorrespondingCharaNumber(furnitureId);
  return GetSprite(RewardType::ProfileIcon,
                   affectionCharaRewardTable.GetCorrespondingProfIconId(charaNumber));
}
