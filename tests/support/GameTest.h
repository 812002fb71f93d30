#pragma once

#include "app/Game.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "flow/Mgr.h"
#include "support/EngineTest.h"

/// The game's managers and services on a fresh data folder, with a new game's saves and no scene loaded.
class GameTest : public EngineTest {
protected:
  GameTest() {
    Clock::UseVirtual(DateTime(2026, 6, 15, 1, 0, 0, DateKind::Utc));
    Random::Seed(1);
    _game.emplace(GameOptions{.dataDir = mkdtemp(_folder.data()), .language = "en", .neighbours = false});
    Mgr::Setup();
    Mgr::Save().InitAllData();
  }

  ~GameTest() override {
    _game.reset();
    Clock::UseSystem();
    std::filesystem::remove_all(_folder);
  }

private:
  std::string _folder = testing::TempDir() + "vorlapet-XXXXXX";
  std::optional<Game> _game;
};
