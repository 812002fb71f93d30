#pragma once

#include "activities/errand/ShoppingRules.h"
#include "flow/state/State.h"

class OneCharaData;
class ShoppingResultUI;

/// A pal's errand has ended: its diary is read out line by line, and what it found is handed over.
class ShoppingState : public Vorlapet::State {
public:
  Handle<ShoppingResultUI> resultUI;
  std::shared_ptr<OneCharaData> targetCharaData;
  std::vector<ShoppingLog> choicedLogs;

  ShoppingState() : State(StateType::Shopping) {}

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnReceiveBtn();
  void OnSkipButton();

  void OnCreated() override;

private:
  Routine<> Receive();
  void HideRoom();
  bool _isReceiving = false;
};
