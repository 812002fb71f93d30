#pragma once

#include "ui/popup/PopUpWindowBase.h"

class Character;
class Main;
class OneCharaData;
class RadarChartUI;
struct Param;

/// Shows a character beside the chart of its personality.
class ParameterPopup : public PopUpWindowBase {
public:
  virtual void Setup(std::shared_ptr<OneCharaData> record, Handle<Main> main);
  void SetHeaderLocal(std::string_view headerKey);
  void ShowParam(const Param& param);
  /// Dressed as it is in the room. It replaces the one shown before.
  void InstantiateCharacter(std::shared_ptr<OneCharaData> record);

  void OnCreated() override;

private:
  Handle<UIText> _nameText;
  Handle<RadarChartUI> _radarChartUI;
  Handle<Node> _charaPos;
  Handle<Character> _character;
  Handle<Main> _main;
};
