/*
 * Builds the column of header buttons and sets their locks and badges from the save data. Each
 * disc gets its answer to a locked press when it is built. UpdateUI has to run again after a flag
 * or a badge changes, as nothing here watches the save. Showing and hiding fade the column as a
 * whole.
 */
#include "ui/header/TopButtonGroup.h"

#include "core/defines/HeldEvent.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/news/NewsManager.h"
#include "pet/unlock/UnlockManager.h"
#include "ui/canvas/HudKit.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

namespace {

// The edit captures by value, so it holds its own copy of the action and does not depend on Disc's
// parameters.
Widget Disc(std::string name, Sprite icon, Color color, std::function<void()> onLockedClick) {
  return Widget(std::move(name))
      .Add<TopHeaderButton>(icon, color)
      .Edit<TopHeaderButton>([=](TopHeaderButton& button) { button.SetOnLockedClick(onLockedClick); });
}

/// A button that a menu-unlock row opens tells that row's condition while it is locked.
Widget Disc(std::string name, Sprite icon, Color color, MenuUnlockType condition) {
  // Main is looked up at the press, not when the button is built, so the column does not need it
  // to exist at that point.
  return Disc(std::move(name), std::move(icon), color,
              [=] { Scenes::Find<Main>()->unlockManager->ShowCondPopup(condition); });
}

/// The dictionary opens with the pet's first evolution, which no rank row names.
void ShowDictionaryLocked() {
  NotificationPopup::Enqueue(*Scenes::Find<Main>()->popupManager, "check", "dict_locked", "icon/lock");
}

}  // namespace

// This has to run before UpdateUI, which goes through the handles bound here without a check.
void TopButtonGroup::OnCreated() {
  Column({Disc("newsButton", "icon/news", Theme::Peach, MenuUnlockType::News).Bind(newsButton),
          Disc("config", "icon/settings", Theme::Sun, MenuUnlockType::Config).Bind(configButton),
          Disc("dictionary", "icon/book", Theme::Mint, ShowDictionaryLocked).Bind(dictionaryButton),
          Disc("camera", "icon/camera", Theme::Sky, MenuUnlockType::Config).Bind(cameraButton),
          Disc("layout", "icon/home", Theme::Mint, MenuUnlockType::Furniture).Bind(layoutButton),
          Disc("lessonButton", "icon/lesson", Theme::Pink, MenuUnlockType::Training).Bind(lessonButton),
          Box().Add<ShoppingButton>().Bind(shoppingButton), Box().Add<SkillButton>().Bind(skillButton)})
      .Named("topButtons")
      .Spacing(18)
      .Fading()
      .Bind(_canvasGroup)
      .Become(node());
  // Added after the disc has made its face, so that the tag lies over the face's lower edge, not under it.
  hud::Tag(Localize("event"), Theme::Sun)
      .At(Anchor::BottomRight, 12, -22)
      .Bind(_onEventLabel)
      .Hidden()
      .Build(newsButton->node());
}

void TopButtonGroup::UpdateUI(const PlayData& play, const CachedData& cache, const ItemData& item,
                              const FlagData& flag) {
  // A badge needs both the flag and something new, so a locked disc shows its lock alone: with the
  // flag off, unread news changes nothing.
  const auto refresh = [&](TopHeaderButton& button, FlagType unlocked, bool hasSomethingNew) {
    button.SetUnlock(flag.IsFlagOn(unlocked));
    button.SetBadge(flag.IsFlagOn(unlocked) && hasSomethingNew);
  };
  refresh(*newsButton, FlagType::UnlockedNews, Mgr::News().HasUnreadNews());
  refresh(*configButton, FlagType::UnlockedConfig, Mgr::GS().hasPresent);
  refresh(*cameraButton, FlagType::UnlockedCamera, false);
  refresh(*dictionaryButton, FlagType::UnlockedDictionary, cache.badge.CheckDictionaryBadge(flag));
  // The badge stays until the layout has been viewed.
  refresh(*layoutButton, FlagType::UnlockedLayout, !cache.badge.viewedLayout);
  refresh(*lessonButton, FlagType::UnlockedTraining, false);
  lessonButton->node().SetActive(flag.IsFlagOn(FlagType::UnlockedTraining));
  skillButton->UpdateUI(flag, item);
  shoppingButton->UpdateUI(play, flag);
  // The tag hangs from the news button, so an event held before news is unlocked is not announced
  // here.
  _onEventLabel->SetActive(HeldEvent::isHeld() && flag.IsFlagOn(FlagType::UnlockedNews));
}

void TopButtonGroup::UpdateUI() {
  SaveManager& save = Mgr::Save();
  UpdateUI(save.play(), save.cached(), save.item(), save.flag());
}

void TopButtonGroup::FadeTo(bool isShown) {
  hud::Fade(*_canvasGroup, isShown, 0.6f);
}
