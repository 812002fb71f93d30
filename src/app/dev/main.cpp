#include "app/WindowMain.h"
#include "devtools/DevTools.h"

/// The developer build: the game with the debug scene beside the room, or a developer scene alone.
int main(int argc, char** argv) {
  devtools::DevOptions dev;
  return RunWindowed(
      argc, argv, [&](CLI::App& commandLine) { dev.AddTo(commandLine); },
      [&] { return GameExtras{devtools::RegisterScenes, [&] { devtools::Start(dev); }}; });
}
