#pragma once

#include "Player.h"

/// The name of the game's state, or "none" before there is one.
std::string StateName();

/// Plays as an attentive newcomer would, by taps alone and without ads or gems, from wherever the game is.
class Autoplay {
public:
  explicit Autoplay(Player& player) : _player(player) {}

  // Each ends back in the room, with nothing in front of it.
  void ToRoom();
  void ToMeal();
  void ToEvolution();
  void ToGraduation();
  void ToRank(int rank);
  /// Plays until the fortune menu opens, then draws once, or seven times, from the first set it can pay for.
  /// Ends with the prize on the screen.
  void ToFortune(int draws);
  /// Ends as soon as that state is the current one.
  void ToState(const std::string& name);
  /// Until that node or text is on the screen.
  void ToSight(const std::string& target);

  /// Random input of every kind. Fails when the game takes none for two minutes.
  void Monkey(int inputCount);

private:
  void PlayUntil(const std::function<bool()>& isThere);
  void PlayThrough(const std::string& state);
  std::optional<Vec2> ChooseTap() const;
  void MonkeyAround(Vec2 point);

  Player& _player;
};
