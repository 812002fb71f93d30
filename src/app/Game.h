#pragma once

#include "app/GameOptions.h"
#include "engine/files/Paths.h"

/// The whole game, wired to its data folder and services and ready for Engine::Step. Ending it saves
/// nothing; going to the background does that.
class Game {
public:
  /// Starts reading the content on a thread of its own, which the constructor waits for, so that opening
  /// the window need not wait for it. Until then nothing else may touch the content or the pictures.
  static void ReadContentAhead();

  /// Throws, with a message for the player, when the data folder is taken or the content is broken.
  explicit Game(const GameOptions& options);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  /// Begins at the logo.
  void Start();

private:
  FolderLock _dataLock;
};
