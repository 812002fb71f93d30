#pragma once

#include "online/friends/QorvUserInfo.h"
#include "ui/menu/EachMenuPanelUI.h"

class InfiniteScrollBase;
class InputField;
class MyNamePlate;
class UIButton;
class UIText;

/// Buys room for more players to follow, until the list can grow no more.
class AddFavoriteListButton : public Component {
public:
  Handle<UIButton> button;

  void OnPressed();
  /// Gone once the list is at its largest.
  void Hide();

  void OnCreated() override;
};

/// The friend menu: my own plate, the players I might like and those I follow, a search by id and a walk
/// into a random room. Every visit starts here.
class FriendMenuPanelUI : public EachMenuPanelUI {
public:
  Handle<MyNamePlate> myNamePlate;
  Handle<InputField> searchInputField;
  Handle<InfiniteScrollBase> infiniteScroll;
  Handle<UIButton> searchBtn, rndVisitBtn;
  Handle<AddFavoriteListButton> addFavoriteListButton;
  int maxNumberOfRecommendedUsers = 5;
  int numberOfRecommendedUsers = 0;

  const UserInfoList& followUsers() const;
  UserInfoList& followCandidates() const;

  bool Setup() override;
  void OnActivate() override;
  void OnCreated() override;

  void UpdateUI();
  void UpdateFavoriteListNumber();
  void ShuffleUserCandidate();
  void OnCellUpdated(int index, Node& cell);

  void OnEditBtnPressed(const std::string& myId);
  void OnCopyBtnPressed(const std::string& myId);
  void OnShareBtnPressed(const std::string& myId);
  void OnSearchBtnPressed();
  void OnVisitBtnPressed(const std::string& playerId);
  void OnDetailBtnPressed(std::shared_ptr<QorvUserInfo> user);
  void VisitRandomUser();
  void OnFollowerBtnPressed();
  void VisitUser(const std::string& playerId);

  Routine<> VisitFlow();
  Routine<> WaitForFetch();
  /// The recommendations come from the rooms that random visits would pick.
  Routine<> FillRecommendations();
  Routine<> SearchUserWithID(std::string playerId);
  Routine<bool> CheckUserExistFlow(std::string playerId);

private:
  void ShowList(bool isShown);
  void ShowServerError(std::string_view textKey);

  Handle<Node> _list, _noFollowText, _serverErrorText, _followNumber;
  Handle<UIText> _serverErrorLabel, _followNumberText;
  bool _isSetup = false;
  /// The candidates in the order shown.
  UserInfoList _recommended;
};
