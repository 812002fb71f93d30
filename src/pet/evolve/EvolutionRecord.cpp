#include "pet/evolve/EvolutionRecord.h"

#include "flow/Mgr.h"
#include "pet/evolve/EvolveTable.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/services/QorvGameServices.h"

namespace EvolutionRecord {

void Decide() {
  SaveManager& save = Mgr::Save();
  const OneCharaData& pet = *save.chara().mainCharaData();
  const CharaList candidates = Defines().charaTable.GetInfosAt(Next(pet.phaseType()));
  const std::string key = EvolveTable::GetNextKeyBasic(candidates, pet.vorlaIds(), pet.param);

  StateData& state = save.state();
  state.reaction.Init();
  state.evolve = {
      .currentKey = pet.currentCharacterKey(), .nextKey = key, .isNew = !save.flag().IsCharaUnlock(key)};
  state.currentState = StateType::Evolve;
  save.Save(SaveFile::State);
}

void CarryOut() {
  SaveManager& save = Mgr::Save();
  const EvolveData& evolve = save.state().evolve;
  const OneCharaData& pet = *save.chara().mainCharaData();
  const CharaTemplate* next = Defines().charaTable.Get(evolve.nextKey);
  if (!next || pet.phaseType() >= next->info.phase) return;

  save.flag().UnlockChara(evolve.nextKey);
  save.chara().Evolve(*next);
  if (pet.phaseType() == Phase::Sotsugyo) save.play().rankData.OnCharacterGrad();
  if (evolve.isNew) Mgr::GameServices().CheckCharacterAchivement();
  save.Save(SaveFile::Flag, SaveFile::Cached, SaveFile::Play, SaveFile::Chara);
  Mgr::Analytics().OnEvolve(evolve.nextKey);
}

}  // namespace EvolutionRecord
