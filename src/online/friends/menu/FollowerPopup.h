#pragma once

#include <functional>

#include "online/friends/QorvUserInfo.h"
#include "ui/popup/PopUpWindowBase.h"

class InfiniteScrollBase;
class Main;

/// The players who follow me, each on a name plate with a way into their room.
class FollowerPopup : public PopUpWindowBase {
public:
  using VisitAction = std::function<void(const std::string&)>;

  Handle<InfiniteScrollBase> infiniteScroll;

  const UserInfoList& followers() const;
  void Setup(Main& main, VisitAction onVisit, Action onFollowerChanged);
  void UpdateInfo();
  void OnCellUpdated(int index, Node& cell);
  void OnDetailBtnPressed(std::shared_ptr<QorvUserInfo> user);

  void OnCreated() override;

private:
  Handle<Main> _main;
  Handle<Node> _empty;
  VisitAction _onVisit;
  Action _onFollowerChanged;
};
