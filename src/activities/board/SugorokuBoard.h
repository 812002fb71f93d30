#pragma once

#include "core/tables/Sugoroku.h"
#include "engine/kit/Kit.h"
#include "ui/header/CurrencyUI.h"

class Main;
class SugorokuState;

/// One square of the loop, showing what its row gives.
class SugorokuSquare : public Component {
public:
  void SetupSquare(const SugorokuBoardInfo& row);
  int Index() const { return _row ? _row->index : -1; }
  const SugorokuBoardInfo* Info() const { return _row; }

  void OnCreated() override;

private:
  const SugorokuBoardInfo* _row = nullptr;
  Handle<UIImage> _icon;
  Handle<UIText> _amount;
  Handle<Plate> _plate;
};

/// The die in the middle of the board. It tumbles through random faces and lands on the chosen one.
class Dice : public Component {
public:
  float accelerationTime = 0.35f, constantSpeedTime = 0.6f, decelerationTime = 0.55f;

  static Sprite FaceSprite(int value);

  /// Faces are 1 to 6.
  Routine<> RollDiceDecideFace(int value);
  void SetDebugDiceNum(int value) { currentDiceValue = value; }
  /// That face at once, without a roll.
  void ShowFace(int value);
  int currentDiceValue = 1;
  Sprite CurrentDiceFace() const { return FaceSprite(currentDiceValue); }

  void OnCreated() override;

private:
  Routine<> RollingDice(int faceIndex);
  Handle<UIImage> _image;
};

/// The piece. It hops from square to square; what it passes and where it lands is the state's business.
class Pawnlet : public Component {
public:
  float moveDuration = 0.45f, stopDuration = 0.2f, itemGetDisplayDuration = 1;
  int indexOfCurrentSquare = 0;
  int CurrentLapValue = 0;

  void Setup(std::vector<Handle<SugorokuSquare>> squares, int square, int laps);
  /// One hop to the next square; returns its index.
  Routine<int> HopToNext();
  /// The bubble over the piece with what a passed square gave.
  Routine<> ShowItemGetDisplay(Sprite icon, int amount);

  void OnCreated() override;

private:
  Vec2 PlaceOf(int square) const;

  std::vector<Handle<SugorokuSquare>> _squares;
  Handle<Node> _bubble;
  Handle<FadeGroup> _bubbleFade;
  Handle<UIImage> _bubbleIcon;
  Handle<UIText> _bubbleText;
};

/// Sways its node by `swingAngle` degrees about its own axis and back, without end: the board's bunting.
class ShipSwinger : public Component {
public:
  float swingDuration = 2;
  float swingAngle = 30;

  void OnFirstFrame() override;
};

/// The same sway, for the streamers that hang below.
class OctopusLegSwinger : public ShipSwinger {};

/// The board: the loop of squares, the die, the roll button and the three counters.
class SugorokuBoard : public Component {
public:
  static constexpr float SquareSize = 178;
  /// Boards are all of one size, so that the piece keeps its place from one event to the next.
  static constexpr int SquareCount = 16;

  Handle<Dice> dice;
  Handle<PressButton> rollDiceButton;
  Handle<Node> squareParent, pieceParent;
  std::vector<Handle<SugorokuSquare>> squares;

  /// Builds the squares around the loop and pairs them with the rows. False when their numbers differ, and
  /// then the board cannot be played.
  bool Setup(const std::vector<const SugorokuBoardInfo*>& rows);
  void SetOnClickRollDiceButton(Action action) { _onRoll = std::move(action); }
  void OnRollDiceButtonCkicked() {
    if (_onRoll) _onRoll();
  }
  /// Where square i sits, from the board's middle.
  static Vec2 SquarePlace(int index, int count);

  void OnCreated() override;

private:
  Action _onRoll;
};
