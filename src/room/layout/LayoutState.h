#pragma once

#include "flow/input/UIManager.h"
#include "flow/state/State.h"
#include "room/layout/FurnitureArrangement.h"
#include "room/layout/LayoutModeUI.h"

/// The player rearranges the room. The changes reach the save data when the state is left.
class LayoutState : public Vorlapet::State {
public:
  Handle<FurnitureArrangement> layoutArrangement;
  Handle<LayoutModeUI> layoutUI;

  LayoutState() : State(StateType::Layout) {}

  LayoutModeType currentModeType() const { return _mode; }

  void OnCreated() override;
  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;

  void OnExitPressed();
  void OnPlacePressed();
  void OnDeletePressed();
  void OnDeleteAllPressed();
  void OnPlusButtonClicked();
  /// More places were bought.
  void OnBoughtEnd();

  /// Puts that piece in the room, or that covering on wall or floor. It asks neither whether the player
  /// owns it nor whether there is a place left.
  bool CheckFurniturePlace(int furnitureId);

private:
  FurnitureLayout& layout() const;
  void ClearRoomForEditing();
  void RestoreRoom();
  void SaveLayout();
  void SetMode(LayoutModeType mode);
  void CheckPlusButton();
  void UpdateCurrentPlace();

  Routine<> WaitForPlaceFurniture();
  Routine<> PlaceWaitingFurniture();
  Routine<> WaitForPiecesToLand();
  bool AddPiece(int furnitureId);

  void OnTouchBegan(const Touch& touch, Vec3 point);
  void OnTouchMoved(Vec3 point);
  /// Without a point the touch was cancelled.
  void OnTouchEnded(std::optional<Vec3> point);
  void PutAway(Furniture& piece);

  LayoutModeType _mode = LayoutModeType::Move;
  /// Chosen during this visit.
  std::optional<int> _wallId, _floorId;
  bool _isLayoutChanged = false;
  /// Held while a piece is in hand.
  std::optional<UIManager::Scope> _handLock;
};
