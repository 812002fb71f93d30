#pragma once

#include "core/save/data/CharaData.h"
#include "core/save/data/LayoutData.h"
#include "flow/state/State.h"
#include "online/friends/QorvUserInfo.h"
#include "online/server/PlayerRecords.h"
#include "platform/service/ConnRes.h"

class NumberUpPool;
class QorvTap;
class RoomPlate;
class VisitButtonGrounp;
class VisitProfilePanelUI;
class FadeGroup;
class Canvas;

/// A visit to another player's room. The own room is emptied and theirs built from what they uploaded; the
/// likes given are sent as the visit ends, and leaving for home builds the own room again.
class FriendState : public Vorlapet::State {
public:
  static constexpr int visitScore = 10;
  static constexpr int maxSendLike = 10;
  static constexpr int maxVisitTrials = 2;

  Handle<RoomPlate> roomPlate;
  Handle<VisitProfilePanelUI> panelUI;
  Handle<VisitButtonGrounp> buttonGrounp;
  Handle<NumberUpPool> numberUpPool;
  /// Likes given during this visit, not yet sent.
  int nowSentLikes = 0;

  FriendState();
  ~FriendState() override;

  std::shared_ptr<QorvUserInfo> userInfo() const { return _userInfo; }
  int sentLikes() const;

  void OnCreated() override;
  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;
  void OnMenuExit(bool /*isEvent*/) override {}

  void Show(bool instantly);
  void Hide(bool instantly);
  void SetToBack();
  /// Builds a room from its records; the own one with the errand runner away.
  /// Builds a room from its records; of another player's, no more than MostPals and MostPieces.
  void SetupRoom(const CharaData& charaData, const LayoutData& layoutData, bool isHome);
  /// The most pals and placed pieces that a room of this game holds, with every upgrade bought.
  static int MostPals();
  static int MostPieces();
  void OnVisitSuccess(std::shared_ptr<UserRoomInfo> room);

  void OnLikeTap();
  void OnFollowClicked();
  void OnDetailBtnPressed(std::shared_ptr<QorvUserInfo> user);
  void SendLikes();

  Routine<bool> VisitFlow();
  Routine<bool> RandomVisitFlow();
  Routine<> VisitErrorFlow(ErrorCode errorCode);
  Routine<bool> RemoveFollow(std::shared_ptr<QorvUserInfo> user);
  Routine<> ShowMenu();
  Routine<> BackToMyRoom();
  Routine<> OnRandomVisitBtnDown();

private:
  void HideHome();
  void WireButtons();
  Routine<> LeaveTo(StateType next);
  Routine<> ShowFirstVisitNotice();
  void CountVisit();

  std::unique_ptr<QorvTap> _qorvTap;
  /// The room's greetings, which end as the visitor leaves.
  Task<> _greetings;
  Handle<FadeGroup> _canvasGroup;
  Handle<Canvas> _canvas;
  std::shared_ptr<QorvUserInfo> _userInfo;
  std::shared_ptr<UserRoomInfo> _room;
};
