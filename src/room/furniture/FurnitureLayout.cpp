/*
 * Keeps the list of placed furniture: it creates pieces from templates, removes them, switches
 * them between modes and turns them back into placements. The methods share allFurnitures. A piece
 * joins that list only once it is set up and in place, and leaves it before its node is discarded,
 * so code that walks the list meets complete pieces.
 */
#include "room/furniture/FurnitureLayout.h"

#include "room/furniture/FurnitureTV.h"

namespace {

LayoutInfo PlacementOf(const Furniture& piece) {
  // Saving cuts positions short, so a piece that is saved anew each time would creep.
  if (piece.node().position() == piece.layoutInfo.position() &&
      piece.node().rotation() == FromEuler(piece.layoutInfo.eulerAngles()))
    return piece.layoutInfo;
  LayoutInfo placement(piece.furnitureId);
  placement.SetTransform(piece.node().position(), ToEuler(piece.node().rotation()));
  return placement;
}

void Discard(Furniture& piece) {
  // Switching the node off first takes the piece out of the room at once, whenever Destroy takes
  // effect.
  piece.node().SetActive(false);
  piece.node().Destroy();
}

}  // namespace

Furniture& FurnitureLayout::InstantiateAndAddFurniture(const FurnitureTemplate& model,
                                                       const LayoutInfo& info) {
  Node& holder = node().AddChild(FreeName(model.name));
  Furniture& piece = model.television ? holder.Add<FurnitureTV>(model) : holder.Add<Furniture>(model);
  piece.Setup();
  holder.SetPosition(info.position());
  holder.SetRotation(FromEuler(info.eulerAngles()));
  // PlacementOf compares the piece with this and hands it back unchanged if the piece has not
  // moved or turned.
  piece.layoutInfo = info;
  allFurnitures.emplace_back(piece);
  return piece;
}

/// "tea_table", then "tea_table_2", ...
std::string FurnitureLayout::FreeName(const std::string& name) const {
  std::string free = name;
  // The name is captured by reference, so each round tests the one just built. With "tea_table"
  // and "tea_table_3" placed the result is "tea_table_2", so gaps are filled.
  const auto isTaken = [&](const Handle<Furniture>& piece) { return piece->node().name == free; };
  for (int number = 2; std::ranges::any_of(allFurnitures, isTaken); ++number)
    free = fmt::format("{}_{}", name, number);
  return free;
}

bool FurnitureLayout::RemoveFurniture(Furniture& piece) {
  // The number of erased entries doubles as the test: a piece that is not in this list is left
  // alone.
  if (std::erase(allFurnitures, Handle(piece)) == 0) return false;
  Discard(piece);
  return true;
}

void FurnitureLayout::RemoveAllFurnitures() {
  // The list is emptied before the first piece is discarded, so whatever reads it meanwhile finds
  // no half-removed pieces.
  for (const auto& piece : std::exchange(allFurnitures, {})) Discard(*piece);
}

std::vector<LayoutInfo> FurnitureLayout::CreateCurrentLayoutInfoList() const {
  std::vector<LayoutInfo> placements;
  for (const auto& piece : allFurnitures) {
    // A piece whose id has no table entry stays in the room but is left out of the result.
    if (piece->info()) placements.push_back(PlacementOf(*piece));
  }
  return placements;
}

int FurnitureLayout::GetCurrentSizeOf(int furnitureId) const {
  return static_cast<int>(
      std::ranges::count(allFurnitures, furnitureId, [](const auto& piece) { return piece->furnitureId; }));
}

void FurnitureLayout::SetFreezeAll() {
  for (const auto& piece : allFurnitures) piece->FreezeAll();
}

void FurnitureLayout::ResetFreezeAll() {
  for (const auto& piece : allFurnitures) piece->ResetFreeze();
}

void FurnitureLayout::SetTransparent(bool isOn) {
  _isTransparent = isOn;
  for (const auto& piece : allFurnitures) isOn ? piece->SetTransparent() : piece->ResetTransparent();
}

void FurnitureLayout::SeTappable(bool toTappable) {
  for (const auto& piece : allFurnitures) {
    // Pieces with canTap can be reached in either mode and are left as they are. The others catch
    // rays only while this is on, and otherwise let a tap through to what is behind them.
    if (!piece->canTap) piece->SetIgnoreRaycast(!toTappable);
  }
}
