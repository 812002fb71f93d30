#pragma once

#include "activities/bonus/DailyBonusRules.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/popup/PopUpWindowBase.h"

class StampUI;

/// One day's cell of a stamp card: its reward, and the stamp once it is earned.
class EachPointUI : public Component {
public:
  explicit EachPointUI(int day) : _day(day) {}

  void UpdateUI(bool isComplete, const QorvReward& reward, bool isTomorrow);
  /// Today's stamp comes down.
  void PlayComplete();
  Node& icon() const { return _icon->node(); }

  void OnCreated() override;

private:
  int _day;
  Handle<StampUI> _stamp;
  Handle<UIImage> _icon;
  Handle<UIText> _number;
  Handle<Node> _tomorrow, _plate;
};

/// A stamp card: a row of days on the card of its rank, and what the next rank needs.
class DailyBonusPopup : public PopUpWindowBase {
public:
  Handle<UIText> remaining_text;
  Handle<Node> tapEffect;

  DailyBonusPopup() {
    removedAfterClose = true;
    allowBackgroundClose = true;
  }

  void Setup(const DailyBonusRules::CardView& view);
  /// Stamps today's cell with a thump, and throws its prize up towards the header.
  void PlayComplete();
  /// While it is off, the continue button only goes on to the next step of the flow.
  void ShowTapEffect(bool isShown, bool closesOnTap = false);
  void OnOkPressed() override;

  void OnCreated() override;

private:
  void FlyPrize();

  DailyBonusRules::CardView _view;
  bool _closesOnTap = false;
  Handle<Node> _cells, _card, _cardImage;
  Handle<UIText> _rankText;
  Handle<ParticleSystem> _burst;
  std::vector<Handle<EachPointUI>> _points;
};
