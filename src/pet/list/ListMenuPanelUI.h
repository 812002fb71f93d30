#pragma once

#include "core/types/ShopItemType.h"
#include "pet/list/ListInnerPanelUI.h"

class PlusButton;

/// The menu of everybody the player has raised: a tab for the room and a tab for the box.
class ListMenuPanelUI : public ToggleMenuPanelBaseUI {
public:
  void UpdateUI();
  /// Each plus button answers until its upgrade has reached the cap.
  void CheckPlusButton();
  void OnBigRoomAddPlusButtonClicked();
  void OnBoxAddPlusButtonClicked();
  void OnBoughtEnd();

  bool Setup() override;
  void OnCreated() override;
  void OnActivate() override;

private:
  struct Side {
    Handle<PressToggle> tab;
    Handle<ListSizeCardUI> size;
    Handle<PlusButton> plus;
    Handle<ListInnerPanelUI> page;
  };

  static kit::Widget TabFor(Side& side, std::string name, Sprite icon, std::string_view labelKey);
  void OfferUpgrade(ShopItemType type);

  Side _room, _box;
};
