#pragma once

#include "core/save/data/OneCharaData.h"
#include "ui/popup/PopUpWindowBase.h"

class Character;
class Main;
class RadarChartUI;

/// One character's page: who it is and what it ate, with buttons to box it or to part with it.
class CharacterPopup : public PopUpWindowBase {
public:
  virtual void Setup(std::shared_ptr<OneCharaData> data);
  void SetMain(Handle<Main> main) { _main = main; }
  /// For making room during a graduation: parting is all that is offered.
  void SetupAsStashMode();
  void ShowParam(const Param& param);
  void ShowParamWithQuestion();
  /// Dressed as it is in the room, if it is one of mine and there; another player's pal as it came.
  void InstantiateCharacter(std::shared_ptr<OneCharaData> data);

  /// Its meals in order, with its favourite between hearts and its hook in green.
  static std::string EatenWordsText(const OneCharaData& data);

  void OnTrashPressed();
  void OnBoxInOutPressed();
  void OnOkPressed() override;
  void OnCreated() override;

protected:
  void SetTexts(const OneCharaData& data);
  void UpdateEatenWords(const OneCharaData& data);

  std::shared_ptr<OneCharaData> currentData;
  Handle<Node> buttonRow;
  /// False for another player's pal, whose idx means nothing in my room.
  bool isMine = true;

private:
  kit::Widget Portrait();
  kit::Widget Words();
  kit::Widget Buttons();
  void UpdateButton();
  void ShowOkButton(std::string_view labelKey, Sprite icon, Color color);
  void TakeOutOfBox();
  void PutInBox();
  void OnTrashConfirmed();
  void Discard();

  Handle<Main> _main;
  Handle<UIText> _nameText, _defaultNameText, _eatQorvWords, _okText;
  Handle<UIImage> _okIcon;
  Handle<LayoutElement> _wordArea;
  Handle<RadarChartUI> _radarChartUI;
  Handle<Node> _charaPos, _box;
  Handle<Character> _character;
  Handle<PressButton> _trashBtn;
  bool _isStashMode = false;
};

/// The same page for another player's graduate, only to be read.
class CharacterNewsDetailPopup : public CharacterPopup {
public:
  void Setup(std::shared_ptr<OneCharaData> data) override;
};
