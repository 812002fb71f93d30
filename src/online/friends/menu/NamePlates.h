#pragma once

#include <functional>

#include "engine/kit/Kit.h"
#include "online/friends/QorvUserInfo.h"

class PopupManager;
class UIButton;
class UIImage;
class UIText;

/// A player's last graduate in one line, or that there is nothing to tell.
class RecentNewsUI : public Component {
public:
  Handle<UIButton> detailBtn;

  static kit::Widget Make(std::string name);
  void Setup(int recentNews);
  void SetFailedValue();

  void OnCreated() override;

private:
  Handle<UIText> _newsText;
  Handle<UIImage> _newsIcon;
};

/// One player in a list: portrait, room name, rank, followers, likes, when they were last here and the
/// news of their room, with buttons to visit and to look closer.
class NamePlateCellUI : public Component {
public:
  using VisitAction = std::function<void(const std::string&)>;
  using DetailAction = std::function<void(std::shared_ptr<QorvUserInfo>)>;

  static constexpr Vec2 Size{940, 300};

  std::shared_ptr<QorvUserInfo> userInfo;

  void Setup(VisitAction onVisit, DetailAction onDetail, Handle<PopupManager> queue);
  void UpdateInfo(std::shared_ptr<QorvUserInfo> user);

  void OnCreated() override;

private:
  Handle<UIText> _roomNameText, _rankText, _followerText, _likeText, _statusText;
  Handle<RecentNewsUI> _recentNewsUI;
  Handle<Node> _followerBadge;
  Handle<UIImage> _userIcon;
  Handle<UIButton> _detailBtn, _visitBtn;
  VisitAction _onVisit;
  DetailAction _onDetail;
  Handle<PopupManager> _queue;
  bool _isPrepared = false;
};

/// The player's own plate at the top of the friend menu.
class MyNamePlate : public Component {
public:
  using IdAction = std::function<void(const std::string&)>;

  Handle<UIButton> copyBtn, shareBtn, editBtn;

  void Setup(std::string roomName, std::string myId, IdAction onCopy, IdAction onShare, IdAction onEdit,
             Handle<PopupManager> queue);
  void UpdateInfo(int followers, int likes, int recentNews);
  void UpdateIconSprite(Sprite icon);
  void UpdateName(std::string roomName);

  void OnCreated() override;

private:
  Handle<UIText> _roomName, _roomId, _follower, _like;
  Handle<RecentNewsUI> _recentNewsUI;
  Handle<UIImage> _profileIcon;
  std::string _myId;
  int _recentNews = 0;
};

/// "12" for a count, and a plain dash for one that cannot be true, as another player's numbers may be.
std::string CountText(int count);
/// A count of another player's after `added` taps of ours: the dash stays a dash, and a sum past the top
/// stops there instead of wrapping round.
std::string CountText(int count, int added);
