/*
 * Declares the portrait chooser and its grid cell, tied together by IconCellData: the popup makes
 * one per table row, and the cell keeps a copy to hand back when pressed.
 */
#pragma once

#include "core/tables/ProfileIconInfo.h"
#include "ui/popup/PopUpWindowBase.h"

class InfiniteScrollBase;

/// Every portrait of the table, the locked ones tinted; choosing an unlocked one makes it mine.
class ProfileIconSelectPopup : public PopUpWindowBase {
public:
  struct IconCellData {
    // Borrowed from the portrait table. UpdateUI and OnCellPressed read through it without a null
    // test, so it must be set first.
    const ProfileIconInfo* info = nullptr;
    bool isLocked = false;
    bool isSelected = false;
  };

  // Means something only while isIconChanged is true.
  int selectedIconId = 0;
  bool isIconChanged = false;
  Handle<InfiniteScrollBase> infiniteScroll;
  std::vector<IconCellData> cellDataList;

  void Setup();
  void OnItemUpdate(int cellIndex, Node& cell);
  void OnCellPressed(const IconCellData& data);
  static Routine<> UpdateProfileIconIdAsync(int newIconId);

  void OnCreated() override;
};

/// One portrait in the grid.
class ProfileIconSelectCellUI : public Component {
public:
  static constexpr Vec2 Size{190, 190};

  std::function<void(const ProfileIconSelectPopup::IconCellData&)> onPressed;
  ProfileIconSelectPopup::IconCellData data;

  void UpdateUI(const ProfileIconSelectPopup::IconCellData& cellData);
  void UpdateSelected(bool isSelected);
  void UpdateLocked(bool isLocked);
  void OnPressed();

  void OnCreated() override;

private:
  Handle<UIImage> _iconUI;
  Handle<Node> _selectedImage, _selectedCheck, _lockedImage;
};
