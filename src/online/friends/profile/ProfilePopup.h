#pragma once

#include "online/friends/QorvUserInfo.h"
#include "ui/popup/PopUpWindowBase.h"

class Main;
class RadarChartUI;
class RecentNewsUI;
struct Param;

/// What the two profiles share: the chart, the figures, and the balloons that explain likes and followers.
class ProfilePopupBase : public PopUpWindowBase {
public:
  Handle<UIButton> likeIcon, followerIcon;

  void Setup(Main& main);
  void OnIconPressed(std::string text, Handle<Node> target, bool toDown);
  /// Found characters over the catalogue, as a whole percent, halves to the even one.
  static int CompletionPercent(int found, int catalogue);

protected:
  /// The common part of the look, above the popup's own buttons.
  kit::Widget Details();
  void Fill(Sprite icon, int rank, std::string roomName, int followers, int likes, const Param& recent,
            int recentNews, int found, int eaten, int graduations, DateTime created);

  Handle<Main> main;
  Handle<UIText> _rankText, _roomText, _followerText, _likesText, _compText, _eatQorvText, _gradTimesText,
      _createdText;
  Handle<UIImage> _userIcon;
  Handle<RadarChartUI> _raderChartUI;
  Handle<RecentNewsUI> _recentNewsUI;
};

/// Another player's profile, with visit, follow, unfollow, mute and unmute.
class ProfilePopup : public ProfilePopupBase {
public:
  Handle<UIButton> visitBtn, followBtn, removeBtn, muteBtn, rmvMuteBtn;
  std::shared_ptr<QorvUserInfo> userInfo;

  void UpdateInfo(std::shared_ptr<QorvUserInfo> user, bool hasVisitBtn);
  /// Counts in the likes given on the visit under way, which go to the service only on the way home.
  void AddUnsentLikes(int likes);
  void SetButtonAction(Action visitAction, Action onFollowChanged);
  void SetFollowBtn(bool isFollowUser);

  void OnFollowBtnClicked();
  void FollowUser(Action onSuccess);
  Routine<bool> RemoveFollow(std::shared_ptr<QorvUserInfo> user);
  void OnMuteBtnPressed(std::shared_ptr<QorvUserInfo> user);
  Routine<> MuteUser(std::shared_ptr<QorvUserInfo> user);
  void OnRemoveMuteBtnPressed(std::string id);
  void RemoveMute(const std::string& id);

  void OnCreated() override;

private:
  void ShowMuted(bool isMuted);
  Routine<> Confirm(std::string headerKey, std::string contentKey, Action onYes);

  Action _visitAction, _onFollowChanged;
};

/// The player's own profile, with the name, the portrait, the followers and a photo to share.
class MyProfilePopup : public ProfilePopupBase {
public:
  Handle<UIButton> followerBtn, shareBtn, nameEditBtn, iconEditBtn;
  int changedIconId = 0;
  bool isIconChanged = false;
  bool isNameChanged = false;

  void UpdateInfo();
  void SetBtnAction(Action followerAction);
  void OnNameEditBtnPressed();
  void OnIconEditBtnPressed();
  Routine<> onShareClicked(std::string myId);

  void OnCreated() override;

private:
  Handle<UIText> _roomIdText;
};
