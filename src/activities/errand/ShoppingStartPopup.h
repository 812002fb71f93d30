#pragma once

#include "core/types/ShoppingTimeType.h"
#include "engine/base/DateTime.h"
#include "ui/popup/PopUpWindowBase.h"

class FadeGroup;

/// Sends a pal on an errand: the player picks how long, and a pal other than the pet sets off.
class ShoppingStartPopup : public PopUpWindowBase {
public:
  static constexpr float CharaScale = 0.8f;

  void Setup();
  void OnTimeSelected(int index) { OnTimeSelected(static_cast<ShoppingTimeType>(index)); }
  void OnTimeSelected(ShoppingTimeType timeType);
  static DateTime CalcFinishDate(ShoppingTimeType timeType);
  /// Whether any pal may be sent; with none, a time only brings a notice.
  static bool HasAnyoneToSend();

  void OnCreated() override;

private:
  Routine<> Depart(int characterIndex);

  Handle<Node> _timeSelect, _charaScene, _charaPos, _chara;
  Handle<UIText> _charaGoText, _charaText;
  Handle<FadeGroup> _serifWindow;
  bool _isChosen = false;
};
