#pragma once

#include "core/save/data/LayoutData.h"
#include "core/tables/FurnitureInfo.h"
#include "core/tables/FurnitureTemplate.h"
#include "room/Bounds2D.h"
#include "room/furniture/FurnitureComponent.h"
#include "room/world/WorldObject.h"

/// A placed piece of furniture, built from its template.
class Furniture : public WorldObject {
public:
  int furnitureId;
  /// Whether a tap reaches it outside layout mode.
  bool canTap;
  /// Its footprint, or its outline on the wall: what has to stay inside the room.
  Handle<Bounds2D> moveBounds;
  std::vector<Handle<FurnitureComponent>> components;
  /// The placement it was created from.
  LayoutInfo layoutInfo;
  /// In the player's hand.
  bool isTarget = false;
  /// For decorative behaviours: it was tapped, and bounces.
  Signal<> onTapAnimation;

  explicit Furniture(FurnitureTemplate model)
      : furnitureId(model.id), canTap(model.canTap), _model(std::move(model)) {}

  /// Null for an unknown id.
  const FurnitureInfo* info() const;
  bool isWall() const { return info() && info()->isWall(); }
  bool isCarpet() const { return info() && info()->type == FurnitureType::Carpet; }

  std::string ToString() const override;
  void Setup() override;
  bool OnTapped(Main& main) override;
  bool CheckUpdateShadow() const override { return isTarget || WorldObject::CheckUpdateShadow(); }

  void OnCanPut(bool canPut) { shadow->node().SetActive(canPut); }
  void OnCharaEntered(Character& character);
  /// It is there at once; its picture catches up.
  void GlideTo(Vec3 position);
  /// Marked to be put away, it blushes and trembles.
  void SetFocus(bool isOn);
  /// Off, a chair's backrest no longer counts as part of it, so that things can be put on the seat.
  void SetBackrestPickable(bool isOn);

  void OnCreated() override;

protected:
  const FurnitureTemplate& model() const { return _model; }

private:
  void BuildBox();
  void BuildPart(const FurniturePart& part);
  void BuildBackrest();

  FurnitureTemplate _model;
  Handle<BoxCollider> _backrest;
  Tween _tremble;
  mutable const FurnitureInfo* _info = nullptr;
};
