/*
 * Builds the widgets seen during a visit to another player's room and runs the greetings of its
 * characters. Each `OnCreated` builds a tree and binds the handles that the other methods use, so
 * nothing else may be called on a widget before it. The owner then passes in the visited player
 * and the actions behind the buttons; the widgets count, animate and display, but send nothing to
 * the server themselves. The panel and the button row share one way of fading, while the name
 * plate runs its own timed sequence, whose end is the signal for the greetings to start.
 */
#include "online/friends/visit/VisitWidgets.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/UIImage.h"
#include "engine/routine/Waits.h"
#include "engine/sound/SoundSource.h"
#include "engine/text/UIText.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/friends/menu/NamePlates.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/MsgManager.h"
#include "room/Room.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/FukidashiPopup.h"

using namespace kit;

namespace {

const Sound TapSound = "effect/tap1";
const Sound LastTapSound = "effect/tap2";
constexpr float FadeSeconds = 0.6f;

// Input is switched at once and only the picture fades, so a group on its way out takes no more
// taps during its 0.6 seconds. The earlier fade is killed first, as a Show soon after a Hide would
// otherwise leave two tweens pulling the same alpha in opposite directions.
void ShowGroup(Component& owner, FadeGroup& group, bool isShown, bool instantly) {
  group.interactable = group.blocksRaycasts = isShown;
  Tweens::Kill(group);
  if (instantly) {
    group.SetAlpha(isShown ? 1 : 0);
  } else {
    owner.tween().Fade(group, isShown ? 1.0f : 0.0f, FadeSeconds);
  }
}

/// A figure with its little picture, such as the followers.
Widget Figure(std::string name, Sprite icon, Handle<UIText>& text, Handle<UIButton>* iconButton = nullptr) {
  Widget picture = Icon(std::move(icon), 56);
  // Only a figure given an `iconButton` handle can be tapped; its button is named after the
  // figure, as in "visitFollowersIcon".
  if (iconButton) picture = picture.Tappable(name + "Icon").Bind(*iconButton);
  return Row({picture, Label("0", Theme::BodyText).Heavy().OneLine().Literal().Bind(text)})
      .Named(std::move(name))
      .Spacing(8);
}

}  // namespace

void LikeButton::OnCreated() {
  // `OnClick` plays its sounds through this source, which it looks up on the node at each tap.
  node().Add<SoundSource>();
  const Widget heart = Box({Icon("icon/like", 150).Bind(_heart)}).Size(150, 150);
  const Widget burst = Icon("icon/heart", 90).At(Anchor::Center).Fading(0).Bind(_burst);
  Box({ButtonOf("likeButton", {heart}, Style::Accent).Size(196, 196).Bind(button), burst})
      .Size(196, 196)
      .Become(node());
  // The count goes up before the action runs, so the action already sees this tap in
  // `nowLikeCount`. `_action` is read at the time of the tap, so it may be set or replaced after
  // the button is built, and a tap without one still counts.
  Listen(button->onClick, [this] {
    OnClick();
    if (_action) _action();
  });
}

// Counting goes on from the likes already sent: with `like` 3 and `maxLike` 10 seven taps are
// left, and with 10 of 10 the button starts disabled. `_hasLikes` is set only here, so
// `hasLikes()` tells how things stood at the last Setup and not what was tapped since.
void LikeButton::Setup(int like, int maxLike_) {
  nowLikeCount = like;
  maxLike = maxLike_;
  _hasLikes = like > 0;
  _heart->Get<UIImage>()->SetColor(_hasLikes ? Theme::White : Theme::Paper);
  SetInteractable(like < maxLike);
}

void LikeButton::SetOnClick(Action action) {
  _action = std::move(action);
}

// The count must rise before it is compared. With a maximum of 10, the tap that goes from 9 to 10
// disables the button and plays the closing sound; the taps before it play the ordinary one.
void LikeButton::OnClick() {
  Pulse();
  ++nowLikeCount;
  SetInteractable(nowLikeCount < maxLike);
  Mgr::Audio().PlaySound(nowLikeCount < maxLike ? TapSound : LastTapSound, *node().Get<SoundSource>());
}

void LikeButton::Pulse() {
  tween().Punch(*_heart, 0.25f, 0.35f);
  // Quick taps restart the burst. Its fade runs on the group and its movement on the node, so both
  // are killed, and alpha, scale and position go back to their start values; otherwise a new burst
  // would begin wherever the last one had got to.
  FadeGroup& burst = *_burst->Get<FadeGroup>();
  Tweens::Kill(burst);
  Tweens::Kill(*_burst);
  burst.SetAlpha(1);
  _burst->SetLocalScale(Vec3(0.6f));
  _burst->SetLocalPosition({0, 0, 0});
  tween().Fade(burst, 0.0f, 0.6f);
  tween().LocalMoveY(*_burst, 170, 0.6f).SetEase(Ease::OutCubic);
  tween().Scale(*_burst, 1.3f, 0.6f);
}

void LikeButton::SetInteractable(bool isOn) {
  button->interactable = isOn;
}

void VisitProfilePanelUI::OnCreated() {
  const Widget portrait =
      Row({Icon({}, 150).Bind(_userIcon)}).Padding(8).Plated(Theme::Paper, Theme::Round).Hug();
  const Widget figures = Row({Figure("visitRank", "icon/crown", _rankText),
                              Figure("visitFollowers", "icon/friends", _followerText, &followerIcon),
                              Figure("visitLikes", "icon/like", _likeText)})
                             .Spacing(28);
  const Widget names =
      Column({Label("", Theme::BodyText).Heavy().Left().OneLine().Literal().Bind(_roomText), figures})
          .Spacing(10)
          .Align(Alignment::Start)
          .Grow();
  // The follow and unfollow buttons are both built here, and `SetIsFollowed` leaves one of them
  // active.
  const Widget buttons =
      Row({IconButton("visitDetail", "icon/profile", Theme::Paper, 100).Bind(detailBtn),
           ButtonOf("visitFollow", {Icon("icon/plus", 48), Label(Localize("friend_follow")).OneLine()})
               .Height(100)
               .Bind(followBtn),
           ButtonOf("visitUnfollow", {Icon("icon/check", 48), Label(Localize("friend_following")).OneLine()},
                    Style::Quiet)
               .Height(100)
               .Bind(removeBtn)})
          .Spacing(16);
  const Widget card = Column({Row({portrait, names}).Spacing(20), buttons.Justify(Alignment::End)})
                          .Spacing(14)
                          .Padding(28, 22)
                          .Plated(Theme::Paper, Theme::Corner, Theme::Lip);
  // The card stops 230 short of the right edge to make room for the heart, which is 196 wide and
  // sits 16 from that edge: 212 in all, with 18 left as a gap.
  Box({card.Fill({.right = 230}),
       Box().Named("numberUpPoint").Bind(_numberUpPoint).At(Anchor::TopRight, -115, -20),
       Widget("like").Add<LikeButton>().Bind(likeButton).At(Anchor::Right, -16, 0)})
      .Height(330)
      .Fading()
      .Bind(_canvasGroup)
      .Become(node());
  Listen(followerIcon->onClick, [this] {
    OnIconPressed(Localize("friend_followerIcon"), Handle<Node>(followerIcon->node()), false);
  });
}

void VisitProfilePanelUI::Setup(const QorvUserInfo& user, int maxSendLike) {
  _rankText->SetText(CountText(user.rank));
  _followerText->SetText(CountText(user.follower));
  // Nothing has been given in this visit yet, so the second figure starts at 0.
  UpdateLikeValue(user.likes, 0);
  _roomText->SetText(Localize("friend_roomname", user.UserName()));
  _userIcon->sprite = Defines().profileIconTable.Find(user.profileIconId)->iconSprite;
  // The follow state is read once from the friend list as it stands now; a later follow or
  // unfollow needs its own call to `SetIsFollowed`.
  SetIsFollowed(Mgr::Server().friendList.followIds.contains(user.backendId));
  likeButton->Setup(Mgr::Save().cached().GetSentLikes(user.backendId), maxSendLike);
}

// The like action goes through `LikeButton`, which counts the tap first, while the other three are
// attached straight to their buttons.
void VisitProfilePanelUI::SetBtnAction(Action like, Action follow, Action remove, Action detail) {
  likeButton->SetOnClick(std::move(like));
  Listen(followBtn->onClick, std::move(follow));
  Listen(removeBtn->onClick, std::move(remove));
  Listen(detailBtn->onClick, std::move(detail));
}

// Changes only which button is shown; the friend list itself is left alone.
void VisitProfilePanelUI::SetIsFollowed(bool followed) {
  followBtn->node().SetActive(!followed);
  removeBtn->node().SetActive(followed);
}

void VisitProfilePanelUI::UpdateLikeValue(int likes, int sentNow) {
  _likeText->SetText(CountText(likes, sentNow));
}

void VisitProfilePanelUI::OnIconPressed(std::string text, Handle<Node> target, bool toDown) {
  Mgr::Popup().PushStack<FukidashiPopup>()->Setup(text, *target, toDown);
}

void VisitProfilePanelUI::Show(bool instantly) {
  ShowGroup(*this, *_canvasGroup, true, instantly);
}

void VisitProfilePanelUI::Hide(bool instantly) {
  ShowGroup(*this, *_canvasGroup, false, instantly);
}

Vec3 VisitProfilePanelUI::numberUpPos() const {
  return _numberUpPoint->position();
}

void VisitButtonGrounp::OnCreated() {
  // Binds the caller's handle as it builds a column. The fixed width keeps the four buttons evenly
  // spaced however long their translated labels are.
  const auto button = [](std::string name, Sprite icon, std::string_view key, Color color,
                         Handle<UIButton>& bound) {
    return Column({IconButton(name, std::move(icon), color, 132).Bind(bound),
                   Label(Localize(key), Theme::SmallText).Heavy().OneLine().Outlined()})
        .Spacing(4)
        .Width(200);
  };
  Row({button("visitPhoto", "icon/camera", "friend_visit_photo", Theme::Sky, screenShotBtn),
       button("visitMenu", "icon/friends", "friend_visit_menu", Theme::Peach, menuBtn),
       button("visitHome", "icon/home", "friend_visit_home", Theme::Mint, backBtn),
       button("visitNext", "icon/next", "friend_visit_next", Theme::Sun, rndVisitBtn)})
      .Justify(Alignment::Center)
      .Spacing(24)
      .Fading()
      .Bind(_canvasGroup)
      .Become(node());
}

void VisitButtonGrounp::Setup(Action screenShot, Action onMenuBtnDown, Action onBackBtnDown,
                              Action rndVisitBtnDown) {
  Listen(screenShotBtn->onClick, std::move(screenShot));
  Listen(menuBtn->onClick, std::move(onMenuBtnDown));
  Listen(backBtn->onClick, std::move(onBackBtnDown));
  Listen(rndVisitBtn->onClick, std::move(rndVisitBtnDown));
}

void VisitButtonGrounp::Show(bool instantly) {
  ShowGroup(*this, *_canvasGroup, true, instantly);
}

void VisitButtonGrounp::Hide(bool instantly) {
  ShowGroup(*this, *_canvasGroup, false, instantly);
}

void RoomPlate::OnCreated() {
  const Widget plate = Row({Icon({}, 110).Bind(_icon),
                            Label("", Theme::TitleText).Heavy().OneLine().Literal().Bind(_roomText)})
                           .Spacing(20)
                           .Padding(44, 22)
                           .Plated(Theme::Sun, Theme::Round, Theme::Lip)
                           .Hug()
                           .At(Anchor::Top, 0, StartY)
                           .Bind(_root);
  Box({plate}).Fill().Fading(0).Bind(_canvasGroup).Become(node());
  // The plate's box fills its whole parent, so without this it would catch the taps meant for what
  // lies under it.
  _canvasGroup->blocksRaycasts = false;
}

void RoomPlate::Play(Sprite icon, std::string roomName) {
  // A second Play starts over; two sequences at once would both move the plate and change its
  // alpha.
  _seq.Kill();
  _icon->sprite = std::move(icon);
  _roomText->SetText(roomName);
  _root->SetAnchoredPosition({0, StartY});
  _canvasGroup->SetAlpha(0);
  // The slide takes 1.5 seconds with the fade-in running alongside its first 0.5, then the plate
  // rests for 3 and fades out in 1. `isShowing()` thus holds for about 5.5 seconds.
  _seq = tween()
             .Sequence()
             .Append(tween().AnchorPosY(*_root, DestY, 1.5f).SetEase(Ease::OutCirc))
             .Join(tween().Fade(*_canvasGroup, 1.0f, 0.5f))
             .AppendInterval(3)
             .Append(tween().Fade(*_canvasGroup, 0.0f, 1));
}

namespace WelcomeOtherPlayerFlow {

Routine<> StartFlow(Handle<Main> main, Handle<RoomPlate> plate, FriendShipType grade) {
  constexpr float SecondsBetweenGreetings = 1.4f;
  // The plate must be playing before this routine starts, or the wait ends at once. The handle is
  // tested first, so a plate that has been destroyed ends the wait too.
  co_await WaitWhile([plate] { return plate && plate->isShowing(); });
  for (int turn = 0; turn < 3; ++turn) {
    const Handle<Character> character = main->room->chara->ChooseTalkableCharacterRandomly();
    // A turn that finds nobody able to talk is used up without a pause, so there are at most three
    // greetings and possibly none.
    if (!character) continue;
    WelcomeOtherPlayerByOneCharacter(*character, grade);
    co_await WaitSeconds(SecondsBetweenGreetings);
  }
}

void WelcomeOtherPlayerByOneCharacter(Character& character, FriendShipType grade) {
  // The same context serves twice: to choose a line for this character, grade and time of day, and
  // then to format it.
  MsgContext context{.type = ContextType::WelcomeOtherPlayer,
                     .chara = character.data,
                     .friendShip = grade,
                     .periodOfTime = GetPeriodType(Clock::Now().hour())};
  // With no line for this grade and hour, the character only looks up.
  if (const SerifBase* line = Mgr::Msg().ChooseSerif(context))
    character.WelcomeTalk(Mgr::Msg().Format(*line, context));
}

}  // namespace WelcomeOtherPlayerFlow
