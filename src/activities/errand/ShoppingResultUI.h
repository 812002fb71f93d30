#pragma once

#include "activities/errand/ShoppingRules.h"
#include "engine/kit/Kit.h"

class FadeGroup;
class OneCharaData;

/// One line of the diary: when, and what happened.
class ShoppingLogRowUI : public Component {
public:
  void Setup(int hour, int minute, std::string_view logText, std::string_view rewardText);
  void SetRarity(Rarity rarity);

  void OnCreated() override;

private:
  Handle<UIText> _timeText, _logText;
};

/// The diary screen of a pal back from its errand.
class ShoppingResultUI : public Component {
public:
  static constexpr const char* MaterialGold = "shopping gold";
  static constexpr float CharaScale = 0.7f;

  Handle<PressButton> receiveBtn, skipBtn;
  bool isSkipPressed = false;
  std::vector<Handle<ShoppingLogRowUI>> logRows;

  /// Keeps the buttons clear of the banner's strip.
  void SetBottomArea(float height);
  /// Off until the last line has been read.
  void Setup();
  Routine<> StartFlow(std::shared_ptr<OneCharaData> record, std::vector<ShoppingLog> logs);
  Routine<> Hide();
  static std::string CreateRewardText(const ShoppingLog& log);
  static Sound SoundOf(const ShoppingLogInfo& row);
  static std::string LogText(const ShoppingLog& log, std::string_view palName, bool isLast);

  std::function<void()> onReceive, onSkip;

  void OnCreated() override;

private:
  Routine<> WaitForTapOrSkip();

  Handle<FadeGroup> _group;
  Handle<ScrollView> _scroll;
  Handle<Node> _logContent, _pageTurner, _bottomGap;
  Handle<Node> _character;
  Handle<UIText> _title;
};
