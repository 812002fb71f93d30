#pragma once

#include "ui/header/BufDisplayList.h"
#include "ui/header/CurrencyUI.h"
#include "ui/header/FeverHeartGuage.h"
#include "ui/header/QorvGuage.h"
#include "ui/header/TopButtonGroup.h"
#include "ui/menu/PlusButton.h"

class NumberUpPool;

/// Everything along the top of the room. It hangs from the canvas's top edge, at anchored y 0.
class TopHeaderUI : public Component {
public:
  /// Down to the bottom of the gauges.
  static constexpr float Height = 330;

  Handle<HeaderCurrencyGroup> currency;
  Handle<QorvGuage> guage;
  Handle<FeverHeartGuage> feverGuage;
  Handle<TopButtonGroup> buttons;
  Handle<BufDisplayList> bufModeDisplayList;
  Handle<NumberUpPool> numberUp;
  Handle<PlusButton> gemPlusButton, coinPlusButton;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  /// They lead to a page of the shop, and so wait for it to open.
  void ShowPlusButtons(bool isShown);
  /// Shows the counters over a state's own screen, or back in the room's order.
  void LiftCurrency(bool isOverState);

  void OnCreated() override;

private:
  void SetShown(bool isShown);

  Handle<FadeGroup> _cg;
};
