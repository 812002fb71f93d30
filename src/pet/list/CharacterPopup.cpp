/*
 * Lays out one character's page and carries out what its buttons decide. Setup fills in texts and
 * buttons and has to come before SetupAsStashMode, which turns the main button into the parting
 * button. Boxing changes the character's `inBox`, the figure in the room and the save together.
 * Parting first asks, then either removes the character on the spot or, during a graduation, notes
 * its index for the ceremony to act on. The variant for another player's graduate shows the same
 * page without the button row.
 */
#include "pet/list/CharacterPopup.h"

#include "flow/Mgr.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "room/Room.h"
#include "ui/menu/BottomMenuUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/YesNoPopup.h"
#include "ui/widget/RadarChartUI.h"

using namespace kit;

namespace {

constexpr float PortraitScale = 0.85f;
/// A longer list of meals scrolls.
constexpr float WordsWidth = 840, TallestWords = 380;

// The hook's green wins over the favourite's red: a word that is both is green and still has its
// hearts.
std::string Marked(const Vorla& vorla, bool isHook, bool isLiked) {
  const std::string word = isLiked ? "♡" + vorla.word() + "♡" : vorla.word();
  if (!isHook && !isLiked) return word;
  return fmt::format("<color={}>{}</color>", isHook ? "#22aa22" : "red", word);
}

bool IsRoomFull() {
  const auto isInRoom = [](const auto& each) { return !each->inBox; };
  // A room that has just reached its limit counts as full: with a limit of 8, eight characters
  // leave no place for another.
  return std::ranges::count_if(Mgr::Save().chara().allCharacters(), isInRoom) >=
         Mgr::Save().play().passive.maxSizeOfRoom;
}

}  // namespace

void CharacterPopup::OnCreated() {
  showClose = true;
  const Widget chart = RadarChartUI::Make().Bind(_radarChartUI);
  Window("characterDetail", {Row({Portrait(), chart}).Spacing(22), Words(), Buttons()})
      .Spacing(28)
      .Padding(44)
      .Width(1000)
      .Become(node());
}

Widget CharacterPopup::Portrait() {
  const Widget box = Image("list/box_front").At(Anchor::Bottom, 0, 8).Scaled(0.94f).Hidden().Bind(_box);
  const Widget stage = Box({Box().Bind(_charaPos), box}).Height(340).Backed(Theme::Cream, 48);
  return Column({stage, Label("", 48).Named("name").Heavy().OneLine().Literal().Height(64).Bind(_nameText),
                 Note().OneLine().Height(40).Bind(_defaultNameText)})
      .Spacing(6)
      .Width(330);
}

Widget CharacterPopup::Words() {
  const Widget heading = Row({Icon("icon/vorla", 48), Note(Localize("menu_list_eaten_words"))}).Spacing(10);
  const Widget words = Scroll("eatenWords", Column({Label("", 34).Width(WordsWidth).Bind(_eatQorvWords)}));
  // Has no height until UpdateEatenWords has measured the text.
  return Column({heading, words.Height(0).Bind(_wordArea)}).Spacing(10).Padding(20).Backed(Theme::White, 36);
}

Widget CharacterPopup::Buttons() {
  const Widget part = Button("part", Localize("menu_list_trash"), Style::Quiet).Bind(_trashBtn);
  const Widget ok =
      ButtonOf("boxInOut", {Icon({}, 64).Bind(_okIcon), Label("", Theme::ButtonText).Heavy().Bind(_okText)});
  return Row({part.OnClick([this] { OnTrashPressed(); }),
              ok.Grow().Bind(okButton).OnClick([this] { OnOkPressed(); })})
      .Bind(buttonRow);
}

void CharacterPopup::Setup(std::shared_ptr<OneCharaData> data) {
  currentData = std::move(data);
  // The popup may have been in stash mode before, so the mode is undone here and the parting
  // button is shown again.
  _isStashMode = false;
  _trashBtn->node().SetActive(true);
  SetTexts(*currentData);
  UpdateEatenWords(*currentData);
  UpdateButton();
}

// Does not go through the base Setup: there is nothing to box or part with, so the whole button
// row is hidden. `isMine` is cleared here so that InstantiateCharacter, called later, does not
// look for this idx in the player's own room.
void CharacterNewsDetailPopup::Setup(std::shared_ptr<OneCharaData> data) {
  isMine = false;
  currentData = std::move(data);
  currentData->CheckValidation();
  SetTexts(*currentData);
  UpdateEatenWords(*currentData);
  buttonRow->SetActive(false);
}

void CharacterPopup::SetupAsStashMode() {
  // From here on OnOkPressed leads to parting, so the separate parting button is hidden as a
  // duplicate.
  _isStashMode = true;
  ShowOkButton("grad_trash_btn", "icon/heart", Theme::Pink);
  _trashBtn->node().SetActive(false);
}

void CharacterPopup::SetTexts(const OneCharaData& data) {
  const std::string defaultName = data.charaInfo()->defaultName();
  // `idx` counts from 0 and the title from 1, so idx 0 is shown as 1.
  SetHeader(data.tg ? Localize("menu_list_ingrowth") : Localize("menu_list_grad", data.idx + 1));
  // A nickname takes the large line and moves the default name to the small one below; without a
  // nickname the small line stays empty.
  _nameText->SetText(data.hasCharaNickName ? data.charaNickName : defaultName);
  _defaultNameText->SetText(data.hasCharaNickName ? defaultName : "");
}

void CharacterPopup::UpdateEatenWords(const OneCharaData& data) {
  const std::string words = EatenWordsText(data);
  _eatQorvWords->SetText(words.empty() ? Localize("menu_list_no_words") : words);
  // Fits the area to the text up to a limit: text 120 high gives 128, while text 500 high gives
  // 380 and scrolls. The layout has to be invalidated for the new height to show.
  _wordArea->height = std::min(_eatQorvWords->PreferredSize(WordsWidth).y + 8, TallestWords);
  _wordArea->node().InvalidateLayout();
}

std::string CharacterPopup::EatenWordsText(const OneCharaData& data) {
  std::string text;
  for (int position = 0; const int id : data.vorlaIds()) {
    const bool isFirst = position++ == 0;
    const Vorla* vorla = Defines().FindVorla(id);
    if (!vorla) continue;
    if (!isFirst) text += Localize("menu_list_word_separator");
    // The tag keeps each word whole, so that lines break between words. Marks go by id, so a
    // favourite eaten twice is marked both times.
    text += "<nobr>" + Marked(*vorla, id == data.charaInfo()->hookVorlaId, id == data.likeId) + "</nobr>";
  }
  return text;
}

void CharacterPopup::UpdateButton() {
  if (currentData->inBox) {
    ShowOkButton("menu_list_takeout_box", "icon/home", Theme::Mint);
  } else {
    ShowOkButton("menu_list_takein_box", "icon/box", Theme::Sun);
  }
  // A character with `tg` set can be neither parted with nor boxed; ShowOkButton disables the main
  // button by the same test.
  _trashBtn->interactable = !currentData->tg;
  _box->SetActive(currentData->inBox);
}

void CharacterPopup::ShowOkButton(std::string_view labelKey, Sprite icon, Color color) {
  _okText->SetText(Localize(labelKey));
  _okIcon->sprite = std::move(icon);
  okButton->color = color;
  okButton->interactable = !currentData->tg;
}

void CharacterPopup::ShowParam(const Param& param) {
  _radarChartUI->Show(param, 0.3f);
}

void CharacterPopup::ShowParamWithQuestion() {
  _radarChartUI->ShowWithQuestion();
}

void CharacterPopup::InstantiateCharacter(std::shared_ptr<OneCharaData> data) {
  // The popup holds one figure at a time, so a former one is destroyed before the next is made.
  if (_character) _character->node().Destroy();
  const Handle<Character> inRoom = isMine && _main ? _main->room->chara->FindCharacter(data->idx) : nullptr;
  // Null when the character is boxed, belongs to another player or no main was set, so SetMain has
  // to be called before this for the outfit to be found.
  const auto outfit = inRoom ? inRoom->tryingAccInfo : nullptr;
  _character =
      Character::CreateOnCanvas(std::move(data), outfit, *_charaPos, PortraitScale, /*isCentered=*/true);
}

void CharacterPopup::OnOkPressed() {
  _isStashMode ? OnTrashPressed() : OnBoxInOutPressed();
}

void CharacterPopup::OnBoxInOutPressed() {
  // Checked only on the way out of the box, before anything has changed. Putting a character into
  // the box has no limit here.
  if (currentData->inBox && IsRoomFull()) {
    NotificationPopup::Push(*popupManager, "menu_list_roomsize_error_h", "menu_list_roomsize_error_d");
    return;
  }
  currentData->inBox ? TakeOutOfBox() : PutInBox();
  Mgr::Save().Save(SaveFile::Chara);
  // Has to follow the change, since label, icon and box picture are read from `inBox`.
  UpdateButton();
  // Finishes a punch that is still running, so that quick presses do not start the next one from a
  // half-scaled figure.
  Tweens::Complete(*_charaPos);
  tween().Punch(*_charaPos, 0.15f, 0.4f);
}

void CharacterPopup::TakeOutOfBox() {
  Mgr::Audio().PlaySound(AudioManager::outBox);
  currentData->inBox = false;
  const Handle<Character> figure = _main->room->chara->CreateAndAddWanderCharacter(currentData, true);
  // A character out on an errand gets its figure in the room all the same, but hidden.
  if (Mgr::Save().play().shopping.IsShopping(*currentData)) figure->node().SetActive(false);
}

void CharacterPopup::PutInBox() {
  Mgr::Audio().PlaySound(AudioManager::inBox);
  currentData->inBox = true;
  _main->room->chara->RemoveWanderCharacter(currentData->idx);
}

void CharacterPopup::OnTrashPressed() {
  const Handle<YesNoPopup> question = popupManager->PushStack<YesNoPopup>();
  question->SetHeader(Localize("grad_full_check_header"));
  question->SetContent(Localize("grad_full_check1"));
  question->SetImage(currentData->charaInfo()->basicSprite);
  question->SetYesCallback([self = Handle(*this)] { self->OnTrashConfirmed(); });
}

void CharacterPopup::OnTrashConfirmed() {
  // Outside a graduation the character goes at once. During one, only its index is recorded, and
  // GraduationRules::Conclude removes it if the graduate stays.
  if (_main->stateManager->currentStateType() != StateType::Graduate) {
    Discard();
    return popupManager->HideAllPopups();
  }
  // The graduation parts with it, together with everything else that it saves.
  Mgr::Save().state().graduate.trashCharaIndex = currentData->idx;
  popupManager->HideAllPopups();
  _main->menuUI().HideWindow(false);
  _main->menuUI().bottomMenuUI->Hide(true);
}

void CharacterPopup::Discard() {
  SaveManager& save = Mgr::Save();
  // Comes first: if the save data does not give the character up, room, errand and files stay
  // untouched. `currentData` still holds the character afterwards, so the checks below can read
  // it.
  if (!save.chara().RemoveCharacter(currentData->idx)) return;
  if (!currentData->inBox) _main->room->chara->RemoveWanderCharacter(currentData->idx);
  if (save.play().shopping.IsShopping(*currentData)) {
    save.play().shopping.Reset();
    save.Save(SaveFile::Play);
    // Nobody is out on an errand any more to come home.
    Mgr::Notif().ClearAllNotifications();
  }
  save.Save(SaveFile::Chara);
}
