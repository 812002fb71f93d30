#include <random>

#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"
#include "core/tables/Evolution.h"

namespace {

constexpr int MaxLives = 20'000;

// Raises pets on made-up diets and notes whom they can become and which diagnoses they graduate with. There
// are too many diets to try them all, so each pet has a few favourite words in each phase, which reaches the
// sharp types and the flat ones.
class Nursery {
public:
  Nursery(const DefineManager& defines, const RankCond& rank) : _defines(defines), _rank(rank) {}

  const std::set<const CharaInfo*>& reached() const { return _reached; }
  const std::set<const PersonalDaignosis*>& diagnosed() const { return _diagnosed; }

  void RaiseOne(const CharaInfo& newborn) {
    _param = {};
    _eaten.clear();
    _reached.insert(&newborn);
    for (const CharaInfo* pet = &newborn; pet && pet->phase != Phase::Sotsugyo; pet = Evolve(*pet))
      Feed(*pet);
    Diagnose();
  }

private:
  auto Pick(const auto& items) { return items[_random() % items.size()]; }

  void Feed(const CharaInfo& pet) {
    const auto menu = _defines.vorlaTable.WhereEqual(&Vorla::phase, pet.phase);
    if (menu.empty()) return;
    std::vector<const Vorla*> favourites(1 + _random() % 3);
    for (const Vorla*& favourite : favourites) favourite = Pick(menu);
    for (int meal = 0; meal < _rank.requireSize.at(ToInt(pet.phase)); ++meal) {
      const Vorla& vorla = *Pick(favourites);
      _eaten.push_back(vorla.vorlaId);
      if (const QorvReaction* reaction = _defines.FindReaction(vorla.vorlaId, pet.type))
        Digest(_param, vorla, *reaction);
    }
  }

  const CharaInfo* Evolve(const CharaInfo& pet) {
    const auto pool = EvolutionPool(_defines.charaTable.GetInfosAt(Next(pet.phase)), _eaten, _param);
    _reached.insert(pool.begin(), pool.end());
    return pool.empty() ? nullptr : Pick(pool);
  }

  // The graduate hears one of the diagnoses nearest to its personality.
  void Diagnose() {
    const ParamType type = _param.GetParamType();
    int nearest = 100;
    for (const PersonalDaignosis& row : _defines.pdTable)
      nearest = std::min(nearest, Distance(type, row.type));
    for (const PersonalDaignosis& row : _defines.pdTable)
      if (Distance(type, row.type) == nearest) _diagnosed.insert(&row);
  }

  const DefineManager& _defines;
  const RankCond& _rank;
  std::mt19937 _random;  // Its fixed seed gives every run the same verdict.
  Param _param;
  std::vector<int> _eaten;
  std::set<const CharaInfo*> _reached;
  std::set<const PersonalDaignosis*> _diagnosed;
};

}  // namespace

void CheckDiets(const DefineManager& defines, ContentReport& report) {
  const CharaTable& cast = defines.charaTable;
  const CharaTemplate* newborn = cast.Get("01_L");
  const RankCond* rank = defines.rankCondTable.Find(2);  // The first pet's life is cut short.
  if (!newborn || !rank || rank->requireSize.size() != DefineManager::MAX_PHASE) return;

  Nursery nursery(defines, *rank);
  const auto isDone = [&] {
    return nursery.reached().size() == cast.rows.size() &&
           nursery.diagnosed().size() == defines.pdTable.rows.size();
  };
  for (int life = 0; life < MaxLives && !isDone(); ++life) nursery.RaiseOne(newborn->info);
  ForEachRow(cast, [&](const CharaTemplate& row, ContentPlace place) {
    report.Require(nursery.reached().contains(&row.info), place, "none of {} diets leads to {}", MaxLives,
                   row.info.key);
  });
  ForEachRow(defines.pdTable, [&](const PersonalDaignosis& row, ContentPlace place) {
    report.Require(nursery.diagnosed().contains(&row), place, "none of {} diets ends in the diagnosis {}",
                   MaxLives, row.key);
  });
}
