#pragma once

/// An evolution changes several save files. The decision is written first, and carried out from there, so
/// that a game which stops in between can finish it.
namespace EvolutionRecord {

/// Chooses the pet's next form, and saves that choice with the evolution as the state to resume.
void Decide();
/// Makes the pet that form and saves it; nothing if it is that already.
void CarryOut();

}  // namespace EvolutionRecord
