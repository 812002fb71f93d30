/*
 * Opens a speech bubble on the canvas, placed at the character's own serif position.
 */
#include "flow/main/Main.h"
#include "pet/character/Character.h"
#include "pet/speech/SerifCanvas.h"
#include "ui/canvas/UICanvas.h"

Handle<SerifWindow> Main::ShowSerif(const Character& character, std::string_view text) {
  return ui->serif->Show(text, character.serifPosition().position());
}
