/*
 * Lets the player choose how long an errand lasts, sends off a pal picked at random and plays its
 * departure. One window holds two pages: Setup shows the choice of times, and Depart swaps it for
 * the farewell. The choice is written to the save before the farewell starts, so closing the game
 * during the scene does not undo the errand. ShoppingState later reads the saved pal and length to
 * tell how it went.
 */
#include "activities/errand/ShoppingStartPopup.h"

#include "activities/errand/ErrandFigure.h"
#include "activities/errand/ShoppingRules.h"
#include "activities/events/QorvEventManager.h"
#include "core/save/SaveJournal.h"
#include "core/types/ServerClock.h"
#include "engine/base/Random.h"
#include "engine/draw/FadeGroup.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "room/Room.h"
#include "store/services/QorvGameServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

const Sound ac_pafupafu = "effect/jump";

struct TimeButton {
  const char *name, *labelKey;
  Sprite icon;
};

// The order must follow the values of ShoppingTimeType, since a button's index is cast straight to
// the type, both for its label and on a tap.
const TimeButton TimeButtons[] = {
    {"errandShort", "shopping_time_short", "icon/errand"},
    {"errandMiddle", "shopping_time_middle", "icon/errand"},
    {"errandLong", "shopping_time_long", "icon/errand"},
};

/// Who may go: anyone but the pet being raised, boxed or not.
std::vector<std::shared_ptr<OneCharaData>> Candidates() {
  std::vector<std::shared_ptr<OneCharaData>> pals;
  for (const auto& pal : Mgr::Save().chara().allCharacters()) {
    if (!pal->tg) pals.push_back(pal);
  }
  return pals;
}

}  // namespace

void ShoppingStartPopup::OnCreated() {
  Widgets times;
  for (int i = 0; i < 3; ++i) {
    const TimeButton& time = TimeButtons[i];
    const Widgets face = {
        Icon(time.icon, 72),
        Label(Localize(time.labelKey, ToHour(static_cast<ShoppingTimeType>(i)))).Heavy().Left().Grow()};
    times.push_back(
        ButtonOf(time.name, face, Style::Quiet).Spread().OnClick([this, i] { OnTimeSelected(i); }));
  }
  const Widget timePage = Column({Body(Localize("shopping_select_time")), Column(times).Spacing(20)})
                              .Spacing(28)
                              .Bind(_timeSelect);
  const Widget serif = Column({Label("", 34).Bind(_charaText)})
                           .Padding(24)
                           .Plated(Theme::White, 36)
                           .Fading(0)
                           .Bind(_serifWindow);
  const Widget departure = Column({Label("", 40).Heavy().Bind(_charaGoText), serif,
                                   Box({Decorations::Moving(Box().Size(360, 360).Bind(_chara), {.bob = 8})})
                                       .Height(380)
                                       .Bind(_charaPos),
                                   OkButton()})
                               .Spacing(20)
                               .Bind(_charaScene)
                               .Hidden();
  Window("errandStart", {Column({timePage, departure})}).Become(node());
  SetHeader(Localize("shopping_header"));
  showClose = true;
}

void ShoppingStartPopup::Setup() {
  _timeSelect->SetActive(true);
  _charaScene->SetActive(false);
}

// Asks the same list that OnTimeSelected picks from, so the two cannot disagree on whether a pal
// is free.
bool ShoppingStartPopup::HasAnyoneToSend() {
  return !Candidates().empty();
}

DateTime ShoppingStartPopup::CalcFinishDate(ShoppingTimeType timeType) {
  return ShoppingRules::CalcFinishDate(timeType, ServerClock::Now());
}

void ShoppingStartPopup::OnTimeSelected(ShoppingTimeType timeType) {
  if (_isChosen) return;
  SaveManager& save = Mgr::Save();
  const auto pals = Candidates();
  if (pals.empty()) {
    NotificationPopup::Push(*popupManager, "check", "notif_error_no_vorlings");
    return;
  }
  // Set only once a pal is certain to go. After the notice for an empty list the buttons still
  // answer, while a second tap after a choice can neither overwrite the errand nor count it twice.
  _isChosen = true;
  const std::shared_ptr<OneCharaData> pal = Random::Pick(pals);
  // Worked out once, so that the save and the notification name the same moment.
  const DateTime finish = CalcFinishDate(timeType);
  ShoppingData& errand = save.play().shopping;
  errand.characterIndex = pal->idx;
  errand.timeType = timeType;
  errand.finishDate = finish;
  ++save.play().mission.numberOfShopping;
  if (Mgr::Event().isAnyEventHeldAndHasMission()) ++save.play().mission.event_NumberOfGoShopping;
  ++save.cached().dailyMission.shopping;
  // The errand and its mission counts belong to Play and the day's count to Cached; saving both as
  // one keeps them in step.
  SaveJournal::SaveTogether(save, {SaveFile::Play, SaveFile::Cached});
  Mgr::GameServices().CheckShoppingAchievement();
  if (!save.cached().config.muteNotification && ServerClock::hasFetched())
    Mgr::Notif().RegisterShoppingNotification(finish);
  StartRoutine(Depart(pal->idx));
}

Routine<> ShoppingStartPopup::Depart(int characterIndex) {
  // Lives as long as the routine does, about 0.4 seconds, so the screen stays locked until the
  // farewell is fully shown.
  const auto lock = Mgr::UI().Locked();
  const std::shared_ptr<OneCharaData> pal = Mgr::Save().chara().GetOneCharaDataAt(characterIndex);
  if (const Handle<Main> main = Scenes::Find<Main>()) {
    // A pal need not have a walker in the room. One that does is hidden here, and
    // ShoppingState::OnExit shows it again.
    if (const Handle<Character> walker = main->room->chara->FindCharacter(characterIndex))
      walker->node().SetActive(false);
  }
  Mgr::Audio().PlaySound(ac_pafupafu, 1);
  const CharaInfo& info = *pal->charaInfo();
  _charaGoText->SetText(Localize("shopping_start", info.defaultName()));
  _charaText->SetText(info.goShoppingSerif());
  _timeSelect->SetActive(false);
  _charaScene->SetActive(true);
  _serifWindow->SetAlpha(0);
  ErrandFigure::Show(pal, *_chara, CharaScale);
  co_await WaitSeconds(0.1f);
  tween().Fade(*_serifWindow, 1, 0.3f);
  // The fade runs on its own and is not awaited; this wait matches its 0.3 seconds, so that the
  // lock outlasts it.
  co_await WaitSeconds(0.3f);
}
