/*
 * Switches the room's pieces one call apiece. Nothing records what was visible before, so Restore
 * brings back a fixed set, whatever Clear found.
 */
#include "activities/FullScreenRoom.h"

#include "core/save/SaveManager.h"
#include "flow/main/Main.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "room/heart/HeartGetFlow.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"

namespace FullScreenRoom {

void Clear(Main& main) {
  main.ClearForMinigame();
  main.ui->header->Hide();
  main.ui->charaCard->Hide();
  main.heartGenerator->Hide();
  main.heartGetFlow->SetCovered(true);
}

void Restore(Main& main) {
  main.ui->header->Show();
  main.ui->topButton->Show();
  main.ui->topButton->UpdateUI();
  main.ui->charaCard->Show();
  main.ui->eventButtonArea->ShowAll();
  main.coinGenerator->Show();
  main.heartGenerator->Show();
  main.heartGetFlow->SetCovered(false);
  // With a total of 0 or 1 characters made, the bottom menu is left untouched; from 2 on it is
  // shown again.
  if (SaveManager::Instance().chara().totalMadeCharacterSize() > 1) main.menuUI().bottomMenuUI->Show();
}

}  // namespace FullScreenRoom
