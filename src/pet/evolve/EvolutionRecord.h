#pragma once

/// The save data's side of an evolution; EvolveEvent stages it afterwards.
namespace EvolutionRecord {

/// Chooses the pet's next form and makes it that. Saved in one piece, with the staging as the state to
/// resume.
void Evolve();

}  // namespace EvolutionRecord
