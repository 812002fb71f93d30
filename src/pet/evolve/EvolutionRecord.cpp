/*
 * Picks the pet's next form from the candidates of the following phase, enters it in the save data
 * and writes five save files together, so that the staging can resume from a consistent state.
 */
#include "pet/evolve/EvolutionRecord.h"

#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "pet/evolve/EvolveTable.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/services/QorvGameServices.h"

namespace EvolutionRecord {

void Evolve() {
  SaveManager& save = Mgr::Save();
  const OneCharaData& pet = *save.chara().mainCharaData();
  const CharaList candidates = Defines().charaTable.GetInfosAt(Next(pet.phaseType()));
  const std::string key = EvolveTable::GetNextKeyBasic(candidates, pet.vorlaIds(), pet.param);

  StateData& state = save.state();
  state.reaction.Init();
  // The current key has to be taken before save.chara().Evolve gives the pet its new form. The
  // result of UnlockChara is kept for the staging and decides about the achievement check below.
  state.evolve = {
      .currentKey = pet.currentCharacterKey(), .nextKey = key, .isNew = save.flag().UnlockChara(key)};
  state.currentState = StateType::Evolve;
  save.chara().Evolve(*Defines().charaTable.Get(key));
  if (pet.phaseType() == Phase::Sotsugyo) save.play().rankData.OnCharacterGrad();
  if (state.evolve.isNew) Mgr::GameServices().CheckCharacterAchivement();

  SaveJournal::SaveTogether(
      save, {SaveFile::Play, SaveFile::Flag, SaveFile::Chara, SaveFile::Cached, SaveFile::State});
  Mgr::Analytics().OnEvolve(key);
}

}  // namespace EvolutionRecord
