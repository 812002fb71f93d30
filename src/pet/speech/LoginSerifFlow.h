#pragma once

#include "engine/routine/Routine.h"

class Character;
class Main;

/// One or two characters greet the player who has just come in.
namespace LoginSerifFlow {

Routine<> StartFlow(Handle<Main> main);
void WelcomeByOneCharacter(Character& character);

}  // namespace LoginSerifFlow
