#pragma once

#include <functional>
#include <memory>

#include "app/GameOptions.h"
#include "engine/files/Paths.h"

/// What a developer build adds: its scenes, registered after the game's, and its own first scene.
struct GameExtras {
  std::function<void()> registerScenes;
  std::function<void()> start;
};

/// The whole game, wired to its data folder and services and ready for Engine::Step. Ending it saves
/// nothing; going to the background does that.
class Game {
public:
  /// Starts reading the content on a thread of its own, which the constructor waits for, so that opening
  /// the window need not wait for it. Until then nothing else may touch the content or the pictures.
  static void ReadContentAhead();
  /// Waits for that reading to end, whatever came of it; nothing may end the process while it runs.
  static void FinishReadingAhead();

  /// The data folder that the options name, claimed for this process. Throws, with a message for the player,
  /// when another copy of the game has it; `main` asks before it opens a window.
  static std::unique_ptr<FolderLock> ClaimDataFolder(const GameOptions& options);

  /// Throws, with a message for the player, when the data folder is taken or the content is broken.
  /// Without `dataLock` it claims the folder itself.
  explicit Game(const GameOptions& options, std::unique_ptr<FolderLock> dataLock = nullptr,
                GameExtras extras = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  /// Begins at the logo, or where the extras begin.
  void Start();

private:
  std::unique_ptr<FolderLock> _dataLock;
  GameExtras _extras;
};
