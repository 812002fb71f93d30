/*
 * Creates the seconds ticker, and on Setup drops leftover tap locks.
 */
#include "flow/input/GameState.h"

#include "engine/scene/Node.h"

void GameState::OnCreated() {
  _secsTimer = node().Add<SecsTimer>(/*isAutoUpdate=*/true);
}

void GameState::Setup() {
  _tapLocks.Clear();
  _secsTimer->Setup();
}
