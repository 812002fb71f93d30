#pragma once

#include "core/types/StateType.h"
#include "engine/scene/Node.h"

class InputField;
class Main;
class QorvUserInfo;

namespace devtools {

class Picker;
class QorvDebug;

/// A panel of the debug scene that drives the service's social operations by hand and logs their answers.
/// Its routines run on the panel and end with the debug scene.
class QorvFriendDebug : public Component {
public:
  /// The debug menu around the panel, whose checks a visit passes and which a visit closes; none in a test.
  Handle<QorvDebug> menu;

  void GetFriendListLog(std::string tag);
  void GetUserLog();
  void CreateUserRoom(std::string playerId);
  void CreateRandomUserRoom();
  void BackToMyRoom();
  void CancelFollow(std::string playerId);
  void BlockUser(std::string playerId);
  void CheckBlock(std::string playerId);
  void SendLike(std::string playerId);
  void FetchLikes();

  void OnCreated() override;

private:
  Handle<Main> main();
  /// Whether the game can go to that state now; a refusal is logged and shown in the menu.
  bool CanGoTo(StateType next);
  void GoTo(StateType next);
  Routine<> LogFriendList(std::string tag);
  Routine<> LogCandidates();
  Routine<> LogOutcome(Routine<bool> operation);
  Routine<> LogBlock(std::string playerId);
  Routine<> LogLikes();
  std::string playerId() const;

  Handle<Main> _main;
  Handle<InputField> _playerId;
  Handle<Picker> _tag;
};

}  // namespace devtools
