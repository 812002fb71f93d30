#include "flow/main/Main.h"

#include "flow/state/StateManager.h"

void Main::OnFrame() {
  stateManager->OnUpdate();
}
