/*
 * Holds the non-template steps shared by the tours: a notice spoken by the current pet, and the
 * lookup of a bottom button.
 */
#include "activities/tutorial/MainTutorialBase.h"

#include "core/save/SaveManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

/// The pet says it, so its own face goes with the words.
Sprite Speaker() {
  const auto pet = Mgr::Save().chara().mainCharaData();
  return pet ? Sprite(fmt::format("chara/{}", pet->currentCharacterKey())) : Sprite("chara/01_L");
}

}  // namespace

Routine<> MainTutorialBase::ShowNotification(std::string headerKey, std::string contentKey) {
  const Handle<NotificationPopup> popup =
      NotificationPopup::Enqueue(*main->popupManager, headerKey, contentKey, Speaker());
  // Without this the player could not close the notice, as the runner keeps the interface locked.
  const auto open = Mgr::UI().Unlocked();
  co_await popup->Closed();
}

Handle<UIButton> MainTutorialBase::BottomButton(int index) const {
  const Handle<BottomMenuButtonUI> button = menu().buttonUIs.at(index);
  return button ? Handle<UIButton>(button->button) : nullptr;
}
