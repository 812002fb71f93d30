/*
 * Works out the dictionary's percentages and filtered lists from the tables and the player's
 * flags. It keeps no state, and its lists hold pointers to rows owned elsewhere, which must
 * outlive them.
 */
#include "activities/dictionary/DictionaryRules.h"

#include <cmath>

#include "core/save/data/FlagData.h"

namespace DictionaryRules {

int CompletionPercent(int points, int total) {
  if (total <= 0) return 0;
  const float share = static_cast<float>(points) / static_cast<float>(total) * 100.0f;
  const int percent = static_cast<int>(std::floor(share));
  // 1 point of 300 is 0.33, which floors to 0 and is raised to 1; 0 points stay at 0.
  return percent == 0 && points > 0 ? 1 : percent;
}

int FoundCharaCount(const std::vector<const CharaTemplate*>& charas, const FlagData& flags) {
  return static_cast<int>(std::ranges::count_if(
      charas, [&](const CharaTemplate* chara) { return flags.IsCharaUnlock(chara->info.key); }));
}

int VorlaPoints(const std::vector<const Vorla*>& vorlas, const FlagData& flags) {
  int points = 0;
  for (const Vorla* vorla : vorlas)
    points += flags.IsVorlaUnlock(vorla->vorlaId) + flags.IsVorlaEat(vorla->vorlaId);
  return points;
}

std::vector<const CharaTemplate*> Charas(const CharaTable& table, Filter filter) {
  return table.Where([filter](const CharaTemplate& chara) {
    const bool isGrad = chara.info.phase == Phase::Sotsugyo;
    // Grad keeps rows where isGrad is true; Other makes the inner test false, so it keeps the
    // rest.
    return filter == Filter::All || (filter == Filter::Grad) == isGrad;
  });
}

std::vector<const Vorla*> Vorlas(const std::vector<const Vorla*>& valid, Filter filter) {
  std::vector<const Vorla*> shown;
  for (const Vorla* vorla : valid) {
    const bool isHook = vorla->unlockType == QorvUnlockType::Hook;
    // The test is turned round here: Grad keeps the ordinary words and Other the hook words.
    if (filter == Filter::All || (filter == Filter::Other) == isHook) shown.push_back(vorla);
  }
  return shown;
}

}  // namespace DictionaryRules
