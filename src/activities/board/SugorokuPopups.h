#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// Asks how to pay for a roll: with dice cards, or with gems where the game allows it.
class DiceRollPopup : public PopUpWindowBase {
public:
  Action onRollByCardButtonClicked, onRollByGemButtonClicked;

  void SetupLayout(bool canUseGem);
  void SetValue(int cards, int gems, int cardsNeeded, int gemsNeeded);
  void SetDiceCardIcon(Sprite icon);
  void OnRollByCardButtonClicked();
  void OnRollByGemButtonClicked();

  void OnCreated() override;

private:
  Handle<UIText> _cardNum, _gemNum, _cardButtonNum, _gemButtonNum;
  Handle<UIImage> _cardIcon, _cardButtonIcon;
  Handle<Node> _gemHeld, _gemButton;
};

/// The face that the die stopped on slides in, rests, and slides out.
class DiceDecidePopup : public PopUpWindowBase {
public:
  float moveDuration = 0.5f, holdDuration = 1;

  void Setup(Sprite face);
  Routine<> StartAnimation();

  void OnCreated() override;

private:
  Handle<UIImage> _diceImage;
};

/// A treasure chest, opened before its reward shows.
class ChestGetPopup : public PopUpWindowBase {
public:
  void OnCreated() override;
};

/// Balloons blew away.
class LostBalloonPopup : public PopUpWindowBase {
public:
  void SetMainText(int lost);
  void SetIcon(Sprite balloon);

  void OnCreated() override;

private:
  Handle<UIText> _mainText;
  Handle<UIImage> _icon;
};

/// Offers to multiply what a square gave, for gems. The ad way only closes it.
class RewardUpChancePopup : public YesNoPopupBase {
public:
  Action onChallengeByGem, onChallengeByAds;

  void SetMainText(int got, int min, int max, int gems);
  void OnGemButtonClicked();
  void OnAdsButtonClicked();

  void OnCreated() override;

private:
  Handle<UIText> _mainText, _useGemValue;
};

/// Greets a player on the first visit to the board.
class SugorokuFirstLaunchPopup : public PopUpWindowBase {
public:
  void OnCreated() override;
};
