#pragma once

#include "core/types/FriendShipType.h"
#include "engine/kit/Kit.h"

class Main;
class QorvUserInfo;
class UIButton;
class UIImage;
class UIText;
class FadeGroup;
class Character;

/// The heart that a visitor taps to like the room, at most so many times a day.
class LikeButton : public Component {
public:
  int nowLikeCount = 0;
  int maxLike = 0;
  Handle<UIButton> button;

  /// `like` are those sent today already.
  void Setup(int like, int maxLike);
  /// The action runs after the button's own answer to the tap.
  void SetOnClick(Action action);
  void OnClick();
  void SetInteractable(bool isOn);
  bool hasLikes() const { return _hasLikes; }

  void OnCreated() override;

private:
  void Pulse();

  Handle<Node> _heart, _burst;
  bool _hasLikes = false;
  Action _action;
};

/// The visited player at the top of the screen: their portrait, rank, followers and likes, and the buttons
/// to like, follow, unfollow and look closer.
class VisitProfilePanelUI : public Component {
public:
  Handle<LikeButton> likeButton;
  Handle<UIButton> followBtn, removeBtn, detailBtn, followerIcon;

  void Setup(const QorvUserInfo& user, int maxSendLike);
  void SetBtnAction(Action like, Action follow, Action remove, Action detail);
  void SetIsFollowed(bool followed);
  void UpdateLikeValue(int likes, int sentNow);
  void OnIconPressed(std::string text, Handle<Node> target, bool toDown);
  void Show(bool instantly);
  void Hide(bool instantly);
  /// Where the floating numbers of likes rise from.
  Vec3 numberUpPos() const;

  void OnCreated() override;

private:
  Handle<UIText> _rankText, _followerText, _likeText, _roomText;
  Handle<UIImage> _userIcon;
  Handle<Node> _numberUpPoint;
  Handle<FadeGroup> _canvasGroup;
};

/// The row of buttons at the foot of a visit: photo, friends, home and another room.
class VisitButtonGrounp : public Component {
public:
  Handle<UIButton> screenShotBtn, menuBtn, backBtn, rndVisitBtn;

  void Setup(Action screenShot, Action onMenuBtnDown, Action onBackBtnDown, Action rndVisitBtnDown);
  void Show(bool instantly);
  void Hide(bool instantly);

  void OnCreated() override;

private:
  Handle<FadeGroup> _canvasGroup;
};

/// The sign that slides down as a visitor walks in: whose room this is.
class RoomPlate : public Component {
public:
  static constexpr float StartY = -420, DestY = -560;

  void Play(Sprite icon, std::string roomName);
  /// From `Play` until it has faded away.
  bool isShowing() const { return _seq.isActive(); }

  void OnCreated() override;

private:
  Handle<UIImage> _icon;
  Handle<UIText> _roomText;
  Handle<Node> _root;
  Handle<FadeGroup> _canvasGroup;
  Tween _seq;
};

/// The room's characters greet the visitor, a few of them, one after another, once the room's name plate
/// has gone, so that no greeting shows under it.
namespace WelcomeOtherPlayerFlow {

Routine<> StartFlow(Handle<Main> main, Handle<RoomPlate> plate, FriendShipType grade);
void WelcomeOtherPlayerByOneCharacter(Character& character, FriendShipType grade);

}  // namespace WelcomeOtherPlayerFlow
