#pragma once

/// The frame. Whoever runs the game, in a window or without one, calls Step sixty times a game second.
class Engine {
public:
  static void Step();
  /// Going to the background also cancels the touches.
  static void SetPaused(bool isPaused);
  static bool isPaused();

  /// Asks whoever runs the game to end it.
  static void RequestQuit();
  static bool isQuitRequested();
  /// Destroys every object. The engine can then be used afresh.
  static void Shutdown();
};
