/*
 * Lets the pet answer the current vorla, waits a second, then picks the next state: Main with the
 * reaction data reset while qorvs are still left before evolving, otherwise Evolve.
 */
#include "pet/evolve/ReactionEvent.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/evolve/EvolutionRecord.h"

Routine<> ReactionEvent::OnEventStart() {
  const int vorlaId = data().reaction.currentVorlaId;
  if (const QorvReaction* reaction = Defines().FindReaction(vorlaId, pet()->charaInfo()->type)) {
    co_await SayAndNarrate(reaction->reactionSerif(), reaction->reactionMessage());
  } else {
    // A missing reaction skips only the talk; the flow still reaches OnReactionEnd.
    Log::Error("{} has no reaction to the vorla {}", pet()->currentCharacterKey(), vorlaId);
  }
  co_await WaitSeconds(1);
  OnReactionEnd();
}

void ReactionEvent::OnReactionEnd() {
  if (main().currentLeftEvolveQorvCount() > 0) {
    data().reaction.Init();
    SaveResumePoint(StateType::Main);
    main().OnEventEnd();
    return stateManager().ChangeState(StateType::Main);
  }
  EvolutionRecord::Evolve();
  stateManager().ChangeState(StateType::Evolve);
}
