/*
 * Shows the name, bond and action buttons of the focused character and turns presses into state
 * changes and popups. OnCreated builds the set hidden, Setup supplies the `_main` that the press
 * handlers rely on, and UpdateCharacter must name a character before a rename. Show and Hide fade
 * the whole set through `cg`, while the name and the buttons also have fades of their own.
 */
#include "ui/chara/CharaActionUI.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/Character.h"
#include "pet/gift/CharaGiftPopup.h"
#include "pet/list/CharaNameEditPopup.h"
#include "pet/unlock/UnlockManager.h"
#include "room/camera/DraggableCamera.h"
#include "ui/canvas/HudKit.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

namespace {

constexpr float FadeSeconds = 0.3f;
/// The camera's aim, which keeps the character in view above the gift list.
constexpr float UsualAim = 0.5f, AimAboveGifts = -1;

// The button's handle is written through the reference when the tree is built, so `button` has to
// be a variable that lives until then, such as a member.
Widget Choice(std::string name, Sprite icon, Color color, std::string_view labelKey,
              Handle<TopHeaderButton>& button) {
  return Column({Widget(std::move(name)).Add<TopHeaderButton>(icon, color, 156.0f).Bind(button),
                 Label(Localize(labelKey), 36).Outlined().OneLine()})
      .Spacing(4)
      .Width(220);
}

}  // namespace

void CharaActionUI::OnCreated() {
  const Widget rename =
      IconButton("rename", "icon/pencil", Theme::Sun, 76).OnClick([this] { OnEditButtonClicked(); });
  const Widget name = hud::Pill({Label("", 48).Heavy().OneLine().Literal().Bind(_nameText), rename});
  const Widget buttons =
      Row({Choice("focusBack", "icon/back", Theme::Paper, "back", _backBtn),
           Choice("gift", "icon/gift", Theme::Pink, "action_gift", _giftBtn),
           Choice("accessory", "icon/hanger", Theme::Sky, "action_accessory", _accessoryBtn),
           // Nothing unlocks talking, and a button that can never work is not shown.
           Choice("talk", "icon/speech", Theme::Mint, "action_talk", _talkBtn).Hidden()});
  Box({name.Spacing(20)
           .Padding({48, 0, 20, 6})
           .Height(116)
           .At(Anchor::Bottom, 0, 732)
           .Fading()
           .Bind(_nameGroup),
       Box().Add<AffectionUI>().Bind(affectionUI).Width(560).At(Anchor::Bottom, 36, 623),
       Box().At(Anchor::Bottom, 0, 555).Bind(_effectTextPos),
       buttons.At(Anchor::Bottom, 0, 200).Fading().Bind(_buttonGroup)})
      .Named("charaActions")
      .Fill()
      .Fading(0)
      .Bind(cg)
      .Hidden()
      .Become(node());
  // The handles are filled once Become has built the tree, so handlers can be attached from here
  // on.
  _backBtn->SetOnClick([this] { OnBackPressed(); });
  _giftBtn->SetOnClick([this] { OnGiftButtonPressed(); });
  _talkBtn->SetOnClick([this] { OnTalkButtonPressed(); });
  _accessoryBtn->SetOnClick([this] {
    // Looks the action up at each press, so it may be assigned or replaced after creation, and an
    // empty one is passed over. The local copy keeps the callable alive even if it replaces the
    // member while running.
    if (const Action action = OnAccessoryButtonPressed) action();
  });
}

// Has to run before a button can be pressed, and after the save is loaded, since CheckUnlock reads
// its flags.
void CharaActionUI::Setup(Main& main) {
  _main = main;
  node().SetActive(false);
  cg->SetAlpha(0);
  CheckUnlock();
}

void CharaActionUI::CheckUnlock() {
  const FlagData& flags = Mgr::Save().flag();
  // Gift and accessory open with the same flag, so the two buttons change together.
  _giftBtn->SetUnlock(flags.IsFlagOn(FlagType::UnlockedFortune));
  _accessoryBtn->SetUnlock(flags.IsFlagOn(FlagType::UnlockedFortune));
  _talkBtn->SetUnlock(flags.IsFlagOn(FlagType::UnlockedTalk));
}

void CharaActionUI::Show() {
  // HideName or HideButtons may have left a part transparent. Completing their fades at once makes
  // both parts whole, and only the set as a whole is seen fading in.
  for (const Handle<FadeGroup>& part : {_nameGroup, _buttonGroup}) hud::Fade(*part, true, 0).Complete();
  node().SetActive(true);
  hud::Fade(*cg, true, FadeSeconds);
}

void CharaActionUI::Hide() {
  // The node goes inactive after the fade; switching it off sooner would cut the fade short.
  hud::Fade(*cg, false, FadeSeconds).OnComplete([this] { node().SetActive(false); });
}

void CharaActionUI::FadePart(FadeGroup& part, bool isShown) {
  hud::Fade(part, isShown, FadeSeconds);
}

void CharaActionUI::OnBackPressed() {
  _main->stateManager->ChangeState(StateType::Main);
  Hide();
}

void CharaActionUI::OnGiftButtonPressed() {
  // While the feature is locked, the press ends in the popup with its conditions, and neither the
  // gift list nor the camera's aim is touched.
  if (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedCharaGift)) {
    _main->unlockManager->ShowCondPopup(MenuUnlockType::Fortune);
    return;
  }
  const auto popup = _main->popupManager->AddStack<CharaGiftPopup>();
  popup->onGivePressed = [this](const CharaGift& gift) { StartPresentEvent(gift); };
  // Undoes the aim set at the end of this method. The two belong together: without this the camera
  // would keep its raised aim after the list has closed.
  popup->onHideBefore = [this] { _main->draggableCamera->offsetYOnTargeting = UsualAim; };
  popup->Setup();
  // The menu's current height is passed in, and the callbacks are already in place by the time the
  // list appears.
  popup->Show(_main->menuUI().bottomAreaHeight());
  _main->draggableCamera->offsetYOnTargeting = AimAboveGifts;
}

void CharaActionUI::StartPresentEvent(const CharaGift& gift) {
  // The chosen gift is stored before the state changes, so it is already in the save's state when
  // the new state starts.
  Mgr::Save().state().present.giftId = gift.giftId;
  _main->stateManager->ChangeState(StateType::Present);
}

void CharaActionUI::OnTalkButtonPressed() {
  if (Mgr::Save().flag().IsFlagOn(FlagType::UnlockedTalk)) return;
  NotificationPopup::Enqueue(*_main->popupManager, "check", "func_unlock_update_msg");
}

void CharaActionUI::OnEditButtonClicked() {
  const auto popup = _main->popupManager->PushStack<CharaNameEditPopup>();
  // Reads `focusedCharacter` now for the current name, and Rename reads it again on confirmation,
  // so the new name goes to whoever is in focus then.
  popup->Setup(focusedCharacter->CharaName(), [this](const std::string& name) { Rename(name); });
}

void CharaActionUI::Rename(const std::string& name) {
  focusedCharacter->data->charaNickName = name;
  // The flag is set along with the text and before the save, so that both reach the file together.
  focusedCharacter->data->hasCharaNickName = true;
  Mgr::Save().Save(SaveFile::Chara);
  UpdateUI(name);
  StartRoutine(_main->ui->charaCard->UpdateNameUI());
}
