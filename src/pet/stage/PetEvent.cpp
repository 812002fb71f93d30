/*
 * Gives pet events their shared steps: reaching the pet's record and figure, narrating at the
 * player's pace, and saving the point to resume from.
 */
#include "pet/stage/PetEvent.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/MessageArea.h"
#include "pet/speech/SerifWindow.h"
#include "room/Room.h"
#include "ui/canvas/UICanvas.h"

std::shared_ptr<OneCharaData> PetEvent::pet() {
  return Mgr::Save().chara().mainCharaData();
}

Character& PetEvent::figure() const {
  return *characters().target;
}

CharaManager& PetEvent::characters() const {
  return *main().room->chara;
}

Routine<> PetEvent::Narrate(std::string text) {
  ui().messageArea->ShowText(text);
  co_await WaitForMessageEnd();
  co_await WaitForTap();
}

// Both strings are taken by value, so the coroutine still owns them after its waits. The bubble
// starts before the first wait, so line and narration overlap.
Routine<> PetEvent::SayAndNarrate(std::string line, std::string narration) {
  const Handle<SerifWindow> bubble = main().ShowSerif(figure(), line);
  co_await ui().messageArea->ShowMessage(narration);
  co_await WaitForMessageEnd();
  co_await WaitForTap();
  bubble->Hide();
  ui().messageArea->Hide();
}

void PetEvent::SaveResumePoint(StateType state) const {
  data().currentState = state;
  Mgr::Save().Save(SaveFile::State);
}
