/*
 * One class holds both the look of the settings popup and its actions. The builders return widgets
 * and connect each control to a handler through a member pointer, and the handlers store a
 * setting, open another popup or start a routine.
 */
#pragma once

#include "ui/popup/PopUpWindowBase.h"

class ConfigUpperRow;
class RewardManager;
struct ConfigData;

/// The settings, and the way to the manual, the gift box, backups and the small print. A switch is saved
/// as soon as it is flipped.
class ConfigPopup : public PopUpWindowBase {
public:
  void Setup(Handle<RewardManager> rewardManager);

  void OnBgmToggled(bool isOn);
  void OnSEToggled(bool isOn);
  void OnNotificationToggled(bool isOn);
  // The server has to be asked first, so flipping this switch starts a routine instead of storing
  // at once.
  void OnRndVisitToggled(bool isOn) { StartRoutine(UpdateRoomPermission(isOn)); }
  void OnAutoGameServiceLogin(bool isOn);

  void OnHowToPlayOpen();
  void OnGiftBoxShow() { StartRoutine(StartShowGift()); }
  void OnSNSShare();
  void OnDataBackup();
  void OnDataRestoreShow();
  void OnLangChangeButton();
  void OnRewardCodeShow();

  void OnCreated() override;
  void OnAppPause(bool isPaused) override;

private:
  using Press = void (ConfigPopup::*)();
  using Flip = void (ConfigPopup::*)(bool);

  // The look: ConfigPopupLook.cpp
  kit::Widget Switches();
  kit::Widget SwitchRow(std::string name, Sprite icon, std::string header, bool isOn, Flip onFlip);
  kit::Widget Tiles();
  kit::Widget Tile(std::string name, Sprite icon, std::string label, Color color, Press onPress);
  kit::Widget SmallPrint();

  // A reference into the live save, so a write through it changes the setting itself.
  static ConfigData& configData();
  static void Store(bool ConfigData::* setting, bool value);
  void ShowText(std::string_view headerKey, std::string_view textKey);
  Routine<> UpdateRoomPermission(bool isOpen);
  Routine<> StartShowGift();
  Routine<> ChangeLanguageAsync(std::string code);

  // Kept so that a failed request can put the switch back.
  Handle<ConfigUpperRow> _visitsRow;
  Handle<Node> _presentBadge;
  // Passed on to the gift box popup.
  Handle<RewardManager> _rewardManager;
};
