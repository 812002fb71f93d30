/*
 * Builds the board game's popups and reports the player's choices through callbacks. OnCreated
 * lays out the widgets and binds the labels and icons that change; the setters fill those in
 * afterwards, so they need a created popup. No cards or gems are spent here: a button calls its
 * callback, if one is set, and the owner does the rest. DiceDecidePopup has no buttons and just
 * plays an animation on the face it was given.
 */
#include "activities/board/SugorokuPopups.h"

#include "core/text/Localize.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

void DiceRollPopup::OnCreated() {
  // Makes an icon with a number beside it. The image pointer may be null, as for gems, whose icon
  // is not replaced later; the number is bound in either case.
  const auto held = [](Sprite icon, Handle<UIImage>* image, Handle<UIText>& number) {
    Widget picture = Icon(std::move(icon), 72);
    if (image) picture = picture.Bind(*image);
    return Row({picture, Label("", Theme::TitleText).Heavy().Bind(number)}).Spacing(12).Hug();
  };
  const Widget cardButton =
      ButtonOf("rollByCard",
               {Label(Localize("sugoroku_roll_dice_by_card"), Theme::ButtonText).Heavy().OneLine(),
                Icon("icon/dice_card", 56).Bind(_cardButtonIcon),
                Label("", Theme::ButtonText).Heavy().Bind(_cardButtonNum)},
               Style::Accent)
          .OnClick([this] { OnRollByCardButtonClicked(); });
  const Widget gemButton =
      ButtonOf("rollByGem",
               {Label(Localize("sugoroku_roll_dice_by_gem"), Theme::ButtonText).Heavy().OneLine(),
                Icon("icon/gem", 56), Label("", Theme::ButtonText).Heavy().Bind(_gemButtonNum)})
          .OnClick([this] { OnRollByGemButtonClicked(); });
  Window(
      "diceRoll",
      {Icon("board/die_5", 200), Body(Localize("sugoroku_roll_dice_c")),
       Row({held("icon/dice_card", &_cardIcon, _cardNum),
            held("icon/gem", nullptr, _gemNum).With([this](Node& node) { _gemHeld = node; })})
           .Spacing(60)
           .Padding(32, 16)
           .Plated(Theme::Cream, Theme::Round),
       Column({cardButton, gemButton.With([this](Node& node) { _gemButton = node; })}).Spacing(Theme::Gap)})
      .Become(node());
  showClose = true;
  SetHeader(Localize("sugoroku_roll_dice"));
}

// The gem count and the gem button go together, so without gems the player sees just the card way
// to roll.
void DiceRollPopup::SetupLayout(bool canUseGem) {
  _gemHeld->SetActive(canUseGem);
  _gemButton->SetActive(canUseGem);
}

void DiceRollPopup::SetValue(int cards, int gems, int cardsNeeded, int gemsNeeded) {
  _cardNum->SetText(hud::Grouped(cards));
  _gemNum->SetText(hud::Grouped(gems));
  _cardButtonNum->SetText(std::to_string(cardsNeeded));
  _gemButtonNum->SetText(std::to_string(gemsNeeded));
}

void DiceRollPopup::SetDiceCardIcon(Sprite icon) {
  _cardIcon->sprite = icon;
  // The second use may move the sprite; moving it in the first would leave nothing for the button.
  _cardButtonIcon->sprite = std::move(icon);
}

// Does not close the popup, unlike the buttons of RewardUpChancePopup, so closing it is up to
// whoever set the callback.
void DiceRollPopup::OnRollByCardButtonClicked() {
  if (onRollByCardButtonClicked) onRollByCardButtonClicked();
}

void DiceRollPopup::OnRollByGemButtonClicked() {
  if (onRollByGemButtonClicked) onRollByGemButtonClicked();
}

void DiceDecidePopup::OnCreated() {
  Box({Image("board/die_1").Size(420, 420).Bind(_diceImage)}).Size(1080, 600).Become(node());
  allowBackgroundClose = false;
}

void DiceDecidePopup::Setup(Sprite face) {
  _diceImage->sprite = std::move(face);
  // Waits out of view on the right: the die is 420 wide, so at 900 its left edge is at 690, past
  // the box's half width of 540. This also brings it back after an earlier animation left it at
  // -900.
  _diceImage->node().SetAnchoredPosition({900, 0});
}

Routine<> DiceDecidePopup::StartAnimation() {
  Node& die = _diceImage->node();
  // The die rolls in from the right with one full turn, punches, rests and leaves to the left. The
  // punch's 0.4 seconds count as part of holdDuration, which should therefore be no shorter; the
  // whole takes twice moveDuration plus holdDuration. Setup has to come first, to place the die
  // and set its face.
  co_await tween()
      .Sequence()
      .Append(tween().AnchorPos(die, {0, 0}, moveDuration).SetEase(Ease::OutQuad))
      .Join(tween().Rotate(die, {0, 0, -360}, moveDuration).SetEase(Ease::OutQuad))
      .Append(tween().Punch(die, 0.15f, 0.4f))
      .AppendInterval(holdDuration - 0.4f)
      .Append(tween().AnchorPos(die, {-900, 0}, moveDuration).SetEase(Ease::InQuad));
}

void ChestGetPopup::OnCreated() {
  Window("chest", {Icon("icon/box", 220), Body(Localize("sugoroku_find_takara_c")),
                   OkButton(Localize("sugoroku_find_takara_b"))})
      .Become(node());
  SetHeader(Localize("sugoroku_find_takara_h"));
}

void LostBalloonPopup::OnCreated() {
  // The candy is a default until SetIcon replaces it, and the text stays empty until SetMainText.
  Window("lostBalloons", {Icon("icon/candy", 200).Bind(_icon), Body().Bind(_mainText), OkButton()})
      .Become(node());
  SetHeader(Localize("sugoroku_lost_h"));
}

void LostBalloonPopup::SetMainText(int lost) {
  _mainText->SetText(Localize("sugoroku_lost_c", lost));
}

void LostBalloonPopup::SetIcon(Sprite balloon) {
  _icon->sprite = std::move(balloon);
}

void RewardUpChancePopup::OnCreated() {
  const Widget gems =
      ButtonOf("chanceByGem",
               {Label(Localize("sugoroku_balloon_chance_b1"), Theme::ButtonText).Heavy().OneLine(),
                Icon("icon/gem", 56), Label("", Theme::ButtonText).Heavy().Bind(_useGemValue)},
               Style::Accent)
          .OnClick([this] { OnGemButtonClicked(); });
  const Widget ads =
      Button("chanceByAd", Localize("sugoroku_balloon_chance_b2"), Style::Quiet).OnClick([this] {
        OnAdsButtonClicked();
      });
  Window("rewardUpChance",
         {Icon("icon/up", 180), Body().Bind(_mainText),
          Column({gems, ads.Hidden(), NoButton(Localize("sugoroku_balloon_chance_b3"))}).Spacing(Theme::Gap)})
      .Become(node());
  // A press beside the window must not dismiss the offer, so the player answers with a button.
  allowBackgroundClose = false;
  SetHeader(Localize("sugoroku_balloon_chance_h"));
}

// The price goes into both the sentence and the gem button, so the two cannot disagree.
void RewardUpChancePopup::SetMainText(int got, int min, int max, int gems) {
  _mainText->SetText(Localize("sugoroku_balloon_chance_c", got, min, max, gems));
  _useGemValue->SetText(std::to_string(gems));
}

// The callback runs before OnOkPressed, so the owner knows the choice by the time the popup is
// confirmed. Without a callback the popup is confirmed all the same.
void RewardUpChancePopup::OnGemButtonClicked() {
  if (onChallengeByGem) onChallengeByGem();
  OnOkPressed();
}

void RewardUpChancePopup::OnAdsButtonClicked() {
  if (onChallengeByAds) onChallengeByAds();
  OnOkPressed();
}

void SugorokuFirstLaunchPopup::OnCreated() {
  Window("boardWelcome",
         {Image("board/pawn").Size(260, 260), Body(Localize("sugoroku_first_launch_c")), OkButton()})
      .Become(node());
  SetHeader(Localize("sugoroku_first_launch_h"));
}
