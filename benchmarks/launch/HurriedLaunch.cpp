// A returning player's launch in a real window, with the scripted waits run through instead of sat out:
// every frame's logic runs, and the logo, the boot screen and the room are each drawn once.

#include "app/Game.h"
#include "drive/Autoplay.h"
#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/window/Window.h"

int main(int, char** argv) {
  Clock::UseVirtual(DateTime(2026, 6, 15, 2, 0, 0, DateKind::Utc));
  Game::ReadContentAhead();
  Window window("Hurried", Vec2(540, 960));
  Game game({.dataDir = argv[1]});
  game.Start();
  const auto showWhen = [&](auto isThere) {
    while (!isThere()) Engine::Step();
    window.Draw();
  };
  showWhen([] { return Scenes::FindNode("logo"); });
  showWhen([] { return Scenes::FindNode("transmit"); });
  showWhen([] { return StateName() == "Main"; });
  std::fputs("the room\n", stderr);
}
