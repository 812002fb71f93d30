/*
 * Lets randomly chosen characters greet the player, with a pause after each greeting. StartFlow
 * draws the number of turns and the speakers, and WelcomeByOneCharacter picks a line that suits a
 * login at the current hour and has it spoken, or stays silent if none fits.
 */
#include "pet/speech/LoginSerifFlow.h"

#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/MsgManager.h"
#include "room/Room.h"

namespace LoginSerifFlow {

Routine<> StartFlow(Handle<Main> main) {
  constexpr float SecondsBetweenGreetings = 1.4f;
  // The upper bound is exclusive, so the count starts at 1 or 2.
  for (int left = Random::Range(1, 3); left > 0; --left) {
    const Handle<Character> character = main->room->chara->ChooseTalkableCharacterRandomly();
    // With nobody free to talk, the turn is used up without the pause.
    if (!character) continue;
    WelcomeByOneCharacter(*character);
    co_await WaitSeconds(SecondsBetweenGreetings);
  }
}

void WelcomeByOneCharacter(Character& character) {
  MsgContext context{.type = ContextType::OnLogin,
                     .chara = character.data,
                     .periodOfTime = GetPeriodType(Clock::Now().hour())};
  if (const SerifBase* line = Mgr::Msg().ChooseSerif(context))
    character.WelcomeTalk(Mgr::Msg().Format(*line, context));
}

}  // namespace LoginSerifFlow
