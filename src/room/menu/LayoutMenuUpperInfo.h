#pragma once

#include "core/tables/FurnitureInfo.h"
#include "ui/menu/MenuUpperInfo.h"

class RarityStarUI;

/// The card that describes the chosen piece.
class LayoutMenuUpperInfo : public MenuUpperInfo {
public:
  /// Its picture, name, description and rarity.
  void Describe(const FurnitureInfo& row);
  void OnCreated() override;

private:
  Handle<RarityStarUI> _rarityUI;
};
