#pragma once

#include "core/util/SecsTimer.h"
#include "ui/menu/BottomMenuUI.h"
#include "ui/menu/MenuPanelUI.h"

class FlagData;
class FortuneMenuPanelUI;
class ShopMenuPanelUI;

/// The scene "menu": the bottom bar, its panels, and the strip that is left free for the banner ad.
class MainMenu : public Component, public SecsTimeReceiver {
public:
  /// The bar's band of shade, which a visit turns off with the bar.
  Handle<UIImage> darkenImage;
  Handle<MenuPanelUI> menuPanelUI;
  Handle<BottomMenuUI> bottomMenuUI;
  /// By `MenuIndex`; all six exist, shown or not.
  std::array<Handle<BottomMenuButtonUI>, MenuIndex::Count> buttonUIs;

  void Setup(Main& main);
  void UpdateUI(const FlagData& flags);
  void CheckUnlocked(const FlagData& flags);
  void UpdateAdBottom();
  /// Marks the shop's button and tabs while a video waits there.
  void CheckShopBadge();
  ShopMenuPanelUI& shopMenuPanel() const;
  FortuneMenuPanelUI& fortuneMenuPanel() const;
  void CheckMissionBadge(bool isOn) { buttonUIs[MenuIndex::Mission]->SetExclamationBadge(isOn); }

  void OnMenuButtonPressed(int index);
  void ShowWindow(int index);
  /// `isEvent`: something else is taking the screen, so the room's controls do not come back.
  void HideWindow(bool isEvent = false);

  bool isMenuOpen() const { return _currentIndex != MenuIndex::None; }
  int currentIndex() const { return _currentIndex; }
  /// The banner's strip, in canvas units.
  float bottomAreaHeight() const { return _bottomAreaHeight; }

  void OnCreated() override;
  void OnSecsUpdate() override { CheckShopBadge(); }

private:
  void AddPanels();
  void AddButtons();
  void RestoreTopButtons();
  void OnMenuExit(bool isEvent);

  Handle<Main> _main;
  Handle<UIImage> _black;
  Handle<Node> _contentRect, _bannerRect;
  Handle<SecsTimer> _secsTimer;
  int _currentIndex = MenuIndex::None;
  float _bottomAreaHeight = 0;
};
