#pragma once

#include "core/types/StateType.h"
#include "engine/scene/Component.h"

class Main;
struct EventIconData;

/// What the buttons and icons of the room's screen do. Making it wires them.
class RoomButtons : public Component {
public:
  explicit RoomButtons(Handle<Main> main) : _main(main) {}

  /// An icon for the event, and for each pack on sale that has one.
  static std::vector<EventIconData> ListEventIcons();

  void OnCreated() override;

private:
  bool IsIn(StateType state) const;
  bool isAtRest() const;

  void OnConfigPressed();
  void OnLayoutPressed();
  void OnErrandPressed();
  void OnPlusPressed();
  void OnCameraPressed();
  void OnEventIconClicked(const EventIconData& icon);
  Routine<> GoToEventSquareFlow();

  Handle<Main> _main;
};
