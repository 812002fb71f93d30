#pragma once

#include "room/furniture/Furniture.h"

/// The pieces that stand in the room. They are frozen, except in layout mode.
class FurnitureLayout : public Component {
public:
  /// In the order they were added.
  std::vector<Handle<Furniture>> allFurnitures;

  /// Starts with an empty room.
  void Setup() { RemoveAllFurnitures(); }

  Furniture& InstantiateAndAddFurniture(const FurnitureTemplate& model, const LayoutInfo& info);
  /// At the origin.
  Furniture& InstantiateAndAddFurniture(const FurnitureTemplate& model) {
    return InstantiateAndAddFurniture(model, LayoutInfo(model.id));
  }
  /// False when it is not one of these.
  bool RemoveFurniture(Furniture& piece);
  void RemoveAllFurnitures();

  /// Where everything stands now, for saving.
  std::vector<LayoutInfo> CreateCurrentLayoutInfoList() const;
  int sizeOfPlaces() const { return static_cast<int>(allFurnitures.size()); }
  int GetCurrentSizeOf(int furnitureId) const;

  void SetFreezeAll();
  void ResetFreezeAll();
  void SetTransparent(bool isOn);
  bool isTransparent() const { return _isTransparent; }
  /// Whether rays also find the pieces that do nothing when tapped.
  void SeTappable(bool toTappable);

private:
  std::string FreeName(const std::string& name) const;

  bool _isTransparent = false;
};
