#pragma once

#include "activities/fortune/FortuneDraws.h"
#include "activities/fortune/FortunePopups.h"
#include "core/util/SecsTimer.h"
#include "engine/tween/Tween.h"
#include "ui/menu/EachMenuPanelUI.h"

class SwipePager;

/// One set on the carousel: its banner, how long it runs, what a draw costs, and the buttons to draw.
class FortuneScrollCell : public Component, public SecsTimeReceiver {
public:
  std::function<void(std::shared_ptr<Fortune>, bool useTicket, bool isContinuous)> onDrawPressed;
  std::function<void(std::shared_ptr<Fortune>)> onDrawAdPressed, onDetailPressed;
  bool useTicket_oneDraw = false, useTicket_continuoysDraw = false, isAdMode = false;

  void UpdateContent(std::shared_ptr<Fortune> fortune);
  void SetFirstTimeFree(bool isFree);
  void SwitchAdMode(bool isOn);
  void UpdateAdButton();
  void OnSecsUpdate() override { UpdateAdButton(); }
  const std::shared_ptr<Fortune>& fortune() const { return _fortune; }

  void OnCreated() override;

private:
  void Setup(std::shared_ptr<Fortune> fortune);
  void SetOneDrawButton(int eventTickets, int tickets);
  void SetContinuousDrawButton(int eventTickets, int tickets);

  std::shared_ptr<Fortune> _fortune;
  Handle<Node> _banner, _newLabel, _firstTime, _guarantee, _ticketUI, _drawBtn, _drawAdBtn, _drawableTime,
      _changeButton, _oneDrawPrice, _bannerPicture, _footer, _titleImage;
  Handle<UIText> _title, _annotation, _leftDays, _ribbonText, _guaranteedText, _ticketText, _price,
      _priceContinuous, _drawableTimeNum;
  Handle<UIImage> _leftDaysImage, _ribbonImage, _currencyIcon, _currencyIconContinuous, _ticketIcon;
  Handle<SecsTimer> _secsTimer;
  FortuneDecorations _decorations;
};

/// The fortune menu: the sets on offer as a carousel, and every draw.
class FortuneMenuPanelUI : public EachMenuPanelUI {
public:
  bool isAdPlaySuccess = false;

  bool Setup() override;
  void OnActivate() override;
  void OnCreated() override;

  /// Turns the carousel to that set; nothing when it is not on offer.
  void SelectCellByFortuneSetId(int fortuneSetId);
  void SelectCell(int index);
  int selectedIndex() const { return _selectedIndex; }
  const FortuneScrollCell& cell() const { return *_cell; }

  void OnDrawPressed(std::shared_ptr<Fortune> fortune, bool useTicket, bool isContinuous);
  void OnDrawAdPressed(std::shared_ptr<Fortune> fortune);
  void OnDetailedPressed(std::shared_ptr<Fortune> fortune);
  void OnBonusDetailBtnPressed();

private:
  Routine<> DrawRequest(std::shared_ptr<Fortune> fortune, bool useTicket, bool isContinuous);
  Routine<std::optional<FortuneDraws::Plan>> SettlePayment(std::shared_ptr<Fortune> fortune, bool useTicket,
                                                           int draws);
  Routine<> AdDraw(std::shared_ptr<Fortune> fortune);
  Routine<> Present(std::vector<FortuneSampleResult> results, std::shared_ptr<Fortune> fortune,
                    bool isContinuous);
  void ShowConsumption(int coins, int gems);
  void UpdateData();
  /// The set follows a finger that drags it sideways, and lets go onto its neighbour or back into place.
  void FollowDrag(float pages);
  void OnDragReleased(int turn);

  std::vector<std::shared_ptr<Fortune>> _fortunes;
  int _selectedIndex = 0;
  Handle<FortuneScrollCell> _cell;
  Handle<Node> _dots, _leftBtn, _rightBtn, _empty;
  Handle<SwipePager> _pager;
  Tween _slide;
};
