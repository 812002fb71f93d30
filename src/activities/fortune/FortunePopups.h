#pragma once

#include "activities/fortune/Fortune.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/popup/PopUpWindowBase.h"

class RarityStarUI;

/// The box that shakes before a draw shows its prize. A plainer box can hide a high rarity, and the light
/// bars around it hint at what is inside.
class FortuneDrawAnimation : public Component {
public:
  enum class BoxType { Normal, SuperRare, UltraRare };

  /// Runs once the box has opened, or was skipped.
  std::function<void()> PlayResultAnimation;
  bool isPlaying = false;

  static BoxType ChooseBoxType(Rarity rarity);
  static Color ChooseRarityBarColor(Rarity rarity);

  void PlayAnimation(Rarity rarity);
  /// The seven-draw's row of bars, one for each prize.
  void SetResultBars(const std::vector<Rarity>& rarities);
  void StopAnimation();

  void OnCreated() override;
  void OnFrame() override;

private:
  Routine<> Play(Rarity rarity, BoxType box);
  void SetBars(BoxType box, Rarity rarity);
  void OnResultShown();

  Handle<Node> _box, _rays, _skipBtn, _barRow;
  Handle<UIImage> _boxImage, _raysImage;
  std::vector<Handle<Plate>> _bars, _resultBars;
  Handle<ParticleSystem> _burst, _fireworks;
  Task<> _play;
};

/// The prize of one draw: its rarity first, then the prize among rays and confetti.
class FortuneResultPopup : public PopUpWindowBase {
public:
  /// The draw-again button's request.
  std::function<void()> onDrawPressed;

  void Setup(const FortuneSampleResult& result, Sprite currencyIcon, std::string priceText);
  /// The slips left, after a draw paid with them.
  void ShowTickets(Sprite icon, int count);
  /// Plays the box, then the prize; ends when both have.
  Routine<> PlayAnimation();
  /// The prize is on the screen, and its animation over.
  bool isResultShown() const { return resultPanel && resultPanel->isActiveInHierarchy() && !_isPanelPlaying; }

  void OnCreated() override;
  void OnOkPressed() override;

protected:
  kit::Widget Buttons();
  Routine<> ShowPanel(Rarity rarity);

  Handle<FortuneDrawAnimation> draw;
  Handle<Node> resultPanel, _buttons, _stage, _stageSlot, _tickets, _prizeName, _prizeComment;
  Handle<UIText> _rarityText, _rewardName, _comment, _priceText, _ticketText;
  Handle<UIImage> _itemIcon, _typeIcon, _currencyIcon, _ticketIcon;
  Handle<RarityStarUI> _stars;
  Handle<ParticleSystem> _fanfare;
  Rarity _rarity = Rarity::Normal;
  bool _isPanelPlaying = false;
  bool _showsStage = true;
};

/// The prizes of a seven-draw and its bonus, lined up one by one; a tap lines up the rest at once.
class FortuneContinuousResultPopup : public FortuneResultPopup {
public:
  void Setup(const std::vector<FortuneSampleResult>& results, const std::vector<bool>& isNew,
             Sprite currencyIcon, std::string priceText);
  Routine<> PlayAnimation();

  void OnCreated() override;

private:
  Routine<> LineUp();

  std::vector<FortuneSampleResult> _results;
  Handle<Node> _cells;
  Rarity _maxRarity = Rarity::Normal;
};

/// The standing decoration of a set that has one: ribbons and hearts drift over the dress-up set, stars and
/// confetti tumble over the lucky dip. Both are built hidden; `ShowDecoration` picks the set's own.
struct FortuneDecorations {
  Handle<Node> dressUp, luckyDip;

  kit::Widgets Build(Vec2 area);
  void ShowDecoration(int fortuneSetId) const;
};

/// A set's prizes and their odds.
class FortuneDetailPopup : public PopUpWindowBase {
public:
  void Setup(const Fortune& fortune);

  void OnCreated() override;

private:
  Handle<Node> _list, _odds, _banner, _titleImage;
  Handle<UIText> _annotation, _title;
  FortuneDecorations _decorations;
};

/// The colour of a rarity's light and ribbon.
Color RarityColor(Rarity rarity);
