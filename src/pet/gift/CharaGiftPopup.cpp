/*
 * Slides a filtered grid of the owned gifts up from below the screen and leads a tap on a cell
 * through the confirm window to `onGivePressed`. Setup connects the tabs, and Show brings the list
 * up. A change of tab, like the first display, ends in ShowFilter, which collects the ids again
 * and refills the recycled cells. The last tab and a scroll offset for each tab are kept in the
 * cache in Defines, where a later opening finds them.
 */
#include "pet/gift/CharaGiftPopup.h"

#include "engine/widgets/ScrollView.h"
#include "flow/Mgr.h"
#include "pet/gift/CharaGiftCellUI.h"
#include "pet/gift/CharaGiftConfirmPopup.h"
#include "pet/gift/CharaGiftTypeToggleGroup.h"
#include "ui/popup/PopupManager.h"
#include "ui/widget/InfiniteScroll.h"

namespace {

constexpr float MenuHeight = 860;
constexpr int Columns = 4, PooledRows = 5;
/// It slides by itself, and leaves the character undimmed.
constexpr PopupAnimSettings SlideAnim{.animType = PopupAnimType::None,
                                      .openEaseType = Ease::OutCubic,
                                      .openSeconds = 0.3f,
                                      .blackAlpha = 0,
                                      .closeEaseType = Ease::InCubic,
                                      .closeSeconds = 0.2f};

CharaGiftCache& Cache() {
  return Defines().cache.charaGift;
}

}  // namespace

void CharaGiftPopup::OnCreated() {
  using namespace kit;
  settings = SlideAnim;
  showClose = true;
  const Widget cell = Box().Add<CharaGiftCellUI>();
  const Widget list =
      RecyclingGrid("gifts", cell, Columns, CharaGiftCellUI::Size, PooledRows).Bind(infiniteScroll);
  Panel({Title(Localize("charaGift_list_header")).Bind(header_text),
         Box().Add<CharaGiftTypeToggleGroup>().Bind(_subToggleGroup),
         Box({list.Bind(_scrollRect).Fill(), Note(Localize("charaGift_list_empty")).Bind(_emptyNote).Fill()})
             .Backed()
             .Grow(),
         CloseButton().At(Anchor::TopRight, -20, 36)})
      .Named("giftList")
      .Padding({28, 32, 28, 32})
      .Spacing(18)
      .Size(1048, MenuHeight)
      .At(Anchor::Bottom, 0, -MenuHeight)
      .Become(node());
}

void CharaGiftPopup::Setup() {
  Listen(_subToggleGroup->onToggled, [this](AccessoryType filter) { OnFilterToggled(filter); });
}

void CharaGiftPopup::Show(float bannerHeight) {
  constexpr float Margin = 16;
  SlideTo(bannerHeight + Margin, settings.openSeconds, settings.openEaseType);
  // Select emits nothing, so the list is filled by hand. Going through OnFilterToggled instead
  // would first store a place under `_filter`, which on a new popup names a tab not yet shown.
  _subToggleGroup->Select(Cache().lastFilter);
  ShowFilter(Cache().lastFilter);
}

void CharaGiftPopup::HidePopup() {
  if (onHideBefore) onHideBefore();
  RememberPlace();
  SlideTo(-MenuHeight, settings.closeSeconds, settings.closeEaseType).OnComplete([this] {
    PopUpWindowBase::HidePopup();
  });
}

/// No widget input arrives while it moves.
Tween CharaGiftPopup::SlideTo(float y, float seconds, Ease ease) {
  Tweens::Complete(node());
  // The lock sits behind a shared pointer so that the callback can be copied. OnKill frees it
  // rather than OnComplete, so input also returns when the slide is cut short.
  const auto lock = std::make_shared<std::optional<UIManager::Scope>>(Mgr::UI().Locked());
  return tween().AnchorPosY(node(), y, seconds).SetEase(ease).OnKill([lock] { lock->reset(); });
}

void CharaGiftPopup::OnFilterToggled(AccessoryType filter) {
  // The order matters: `_filter` still names the old tab here, and ShowFilter overwrites it.
  RememberPlace();
  ShowFilter(filter);
}

void CharaGiftPopup::RememberPlace() {
  Cache().lastScrollPos[_filter] = _scrollRect->offset();
  Cache().lastFilter = _filter;
}

void CharaGiftPopup::ShowFilter(AccessoryType filter) {
  _filter = filter;
  UpdateCellUI();
  // The layout is rebuilt first because maxOffset depends on the new content. An offset of 900
  // kept from a longer list becomes 600 if that is now the furthest it scrolls.
  LayoutPass::Rebuild(node());
  _scrollRect->JumpTo(std::clamp(Cache().lastScrollPos[filter], 0.0f, _scrollRect->maxOffset()));
}

void CharaGiftPopup::UpdateCellUI() {
  _currentGiftIds = Mgr::Save().item().GetOwnedCharaGiftList();
  std::erase_if(_currentGiftIds,
                [this](int giftId) { return !CharaGiftTypeToggleGroup::Passes(giftId, _filter); });
  _emptyNote->SetActive(_currentGiftIds.empty());
  infiniteScroll->Setup(static_cast<int>(_currentGiftIds.size()),
                        [this](int index, Node& cell) { OnItemUpdate(index, cell); });
}

void CharaGiftPopup::OnItemUpdate(int index, Node& cell) {
  cell.SetActive(index < std::ssize(_currentGiftIds));
  if (!cell.isActive()) return;
  CharaGiftCellUI& face = *cell.Get<CharaGiftCellUI>();
  // Passes has already dropped ids without a table entry, so there is a gift to dereference here.
  face.UpdateUI(*Defines().charaGift.GetInfo(_currentGiftIds[index]));
  face.SetButtonAction([this](const CharaGift& gift) { OnCellPressed(gift); });
}

void CharaGiftPopup::OnCellPressed(const CharaGift& gift) {
  const Handle<CharaGiftConfirmPopup> confirm = popupManager->PushStack<CharaGiftConfirmPopup>();
  confirm->Setup(gift, Mgr::Save().item().GetSizeOfCharaGift(gift.giftId));
  // The reference leads to the gift table's entry, not to the cell, which may be refilled for
  // another gift.
  confirm->onGivePressed = [this, &gift] { OnGivePressed(gift); };
}

void CharaGiftPopup::OnGivePressed(const CharaGift& gift) {
  Close();
  if (onGivePressed) onGivePressed(gift);
}
