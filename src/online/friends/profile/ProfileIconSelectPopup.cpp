/*
 * Shows the portrait table as a recycled grid and stores the player's choice. Setup takes a
 * snapshot of the table with each row's lock and selection, and the grid asks OnItemUpdate to
 * paint a cell from that snapshot by index. A tap goes from the cell through onPressed to
 * OnCellPressed, which explains a lock, closes, or saves the choice and then closes. OnCreated has
 * to bind the grid before Setup fills it, and the opener reads the result fields after the popup
 * hides.
 */
#include "online/friends/profile/ProfileIconSelectPopup.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/draw/UIImage.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"
#include "pet/unlock/UnlockManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/ConnectingUI.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

namespace {

constexpr int Columns = 4;
constexpr int PooledRows = 6;

}  // namespace

void ProfileIconSelectCellUI::OnCreated() {
  Box({Box().Plated(Theme::Sun, 36).Fill(Insets::All(6)).Bind(_selectedImage).Hidden(),
       Icon({}, 150).Bind(_iconUI).At(Anchor::Center),
       Icon("icon/check", 60).At(Anchor::TopRight, -6, -6).Bind(_selectedCheck).Hidden(),
       Icon("icon/lock", 64).At(Anchor::BottomRight, -10, 10).Bind(_lockedImage).Hidden()})
      .Plated(Theme::White, 36, Theme::Lip)
      .Size(Size.x - 16, Size.y - 16)
      .Tappable("portrait")
      .OnClick([this] { OnPressed(); })
      .Become(node());
}

// A recycled cell still wears the look of its last row, so both marks and the tint are set in
// either direction here.
void ProfileIconSelectCellUI::UpdateUI(const ProfileIconSelectPopup::IconCellData& cellData) {
  data = cellData;
  node().name = fmt::format("portrait{}", data.info->iconId);
  _iconUI->sprite = data.info->iconSprite;
  UpdateSelected(data.isSelected);
  UpdateLocked(data.isLocked);
}

void ProfileIconSelectCellUI::UpdateSelected(bool isSelected) {
  _selectedImage->SetActive(isSelected);
  _selectedCheck->SetActive(isSelected);
}

void ProfileIconSelectCellUI::UpdateLocked(bool isLocked) {
  _lockedImage->SetActive(isLocked);
  // White leaves the sprite's own colours, which undoes the tint of a locked row shown earlier in
  // this cell.
  _iconUI->SetColor(isLocked ? Defines().color.lockedProfileIcon : Color{1, 1, 1, 1});
}

void ProfileIconSelectCellUI::OnPressed() {
  if (onPressed) onPressed(data);
}

void ProfileIconSelectPopup::OnCreated() {
  removedAfterClose = allowBackgroundClose = true;
  showClose = true;
  const Widget grid = RecyclingGrid("portraits", Box().Add<ProfileIconSelectCellUI>(), Columns,
                                    ProfileIconSelectCellUI::Size, PooledRows)
                          .Bind(infiniteScroll);
  Window("portraitSelect", {grid.Height(1000).Backed()}).Become(node());
  SetHeader(Localize("profile_icon_select_header"));
}

void ProfileIconSelectPopup::Setup() {
  isIconChanged = false;
  cellDataList.clear();
  const ProfileIconTable& table = Defines().profileIconTable;
  for (int i = 0; i < table.Count(); ++i) {
    const ProfileIconInfo& row = table.rows[i];
    // Points at the table's row instead of copying it. The save knows the unlocked ids, hence the
    // negation for isLocked.
    cellDataList.push_back(
        {&row, !Mgr::Save().flag().IsProfileIconUnlock(row.iconId), row.iconId == Mgr::Save().user().iconId});
  }
  infiniteScroll->Setup(static_cast<int>(cellDataList.size()),
                        [this](int index, Node& cell) { OnItemUpdate(index, cell); });
}

void ProfileIconSelectPopup::OnItemUpdate(int cellIndex, Node& cell) {
  // With 10 portraits, index 9 is the last with data; a cell asked for 10 or 11 hides. The next
  // line turns a reused cell on again.
  if (cellIndex < 0 || cellIndex >= std::ssize(cellDataList)) return cell.SetActive(false);
  cell.SetActive(true);
  ProfileIconSelectCellUI& ui = *cell.Get<ProfileIconSelectCellUI>();
  ui.UpdateUI(cellDataList[cellIndex]);
  ui.onPressed = [this](const IconCellData& data) { OnCellPressed(data); };
}

void ProfileIconSelectPopup::OnCellPressed(const IconCellData& data) {
  if (data.isLocked) {
    const Handle<NotificationPopup> notice = popupManager->PushStack<NotificationPopup>();
    notice->Setup(Localize("profile_icon_locked_header"),
                  UnlockTypeExtensions::GetUnlockCondText(data.info->unlockType, data.info->unlockValue));
    return;
  }
  // Choosing the current portrait leaves isIconChanged false, so nothing is saved or uploaded.
  if (data.isSelected) return Close();
  Mgr::Save().user().iconId = data.info->iconId;
  Mgr::Save().Save(SaveFile::User);
  // Runs on Mgr::GS() because this popup closes at once; the routine is static and gets the id by
  // value, so it needs nothing from here.
  Mgr::GS().StartRoutine(UpdateProfileIconIdAsync(data.info->iconId));
  isIconChanged = true;
  selectedIconId = data.info->iconId;
  Close();
}

Routine<> ProfileIconSelectPopup::UpdateProfileIconIdAsync(int newIconId) {
  const Handle<ConnectingUI> sign = Mgr::UI().connecting;
  sign->Show();
  // Neither reported nor tried again: the choice stays on this device, and the next upload carries it.
  (void)co_await Mgr::Server().UpdateProfileIconAsync(newIconId);
  if (sign) sign->Hide();
}
