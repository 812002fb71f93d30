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
  /// Game time begins again at the first frame, as at a launch. For a program that plays several games one
  /// after another, so that each plays as it would alone: what happens on which frame does not depend on
  /// how many frames the games before it ran. Only between a Shutdown and the next game.
  static void RestartTime();
};
