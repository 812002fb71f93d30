/*
 * Lays out the unlocked pieces as a grid of cells inside the dialog. OnCreated leaves an empty
 * column, and Setup sizes and builds the grid there once the number of pieces is known.
 */
#include "pet/reward/popups/FurnitureUnlockPopup.h"

#include "core/tables/FurnitureInfo.h"
#include "ui/widget/FurnitureIconUI.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

namespace {

constexpr Vec2 CellSize{256, 330};

Widget Cell(const FurnitureInfo* piece) {
  const Widget icon =
      Box().Size(190, 190).With([piece](Node& node) { node.Add<FurnitureIconUI>().UpdateUI(*piece, true); });
  const Widget name = Label(piece->displayName(), Theme::SmallText).Grow();
  return Column({icon, name}).Spacing(4).Padding({16, 22, 16, 18}).Plated(Theme::White, 36, Theme::Lip);
}

}  // namespace

void FurnitureUnlockPopup::OnCreated() {
  BuildDialog("furnitureUnlock", "fur_unlock_popup_header", {Column({}).Bind(_display)});
}

void FurnitureUnlockPopup::Setup(const std::vector<const FurnitureInfo*>& furniture) {
  Widgets cells;
  std::ranges::transform(furniture, std::back_inserter(cells), Cell);
  const int count = static_cast<int>(cells.size());
  // Four pieces make two rows of two instead of three and one. The lower bound of 1 keeps the
  // division below from dividing by zero on an empty list.
  const int columns = count == 4 ? 2 : std::clamp(count, 1, 3);
  // Rounds up: 5 pieces in 3 columns need 2 rows.
  const int rows = (count + columns - 1) / columns;
  const float height = static_cast<float>(rows) * (CellSize.y + Theme::Gap) + 90;
  _display->DestroyAllChildren();
  PrizeStage::Around(Grid(columns, CellSize, std::move(cells)), height, Theme::Mint).Build(*_display);
}
