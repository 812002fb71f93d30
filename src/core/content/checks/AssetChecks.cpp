/*
 * Visits the Sprite and Sound values of the content rows and asks Assets whether the named files
 * exist.
 */
#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"

namespace {

// The other picture columns may stay empty.
template <class Row>
bool NeedsPicture(const Row& row, std::string_view column) {
  // For a reward row the type alone decides, so its picture columns are needed whatever their
  // names.
  if constexpr (std::same_as<Row, RewardInfo>) return row.rewardType != RewardType::None;
  return column == "sprite" || column == "iconSprite" || column == "basicSprite";
}

}  // namespace

void CheckAssets(const DefineManager& defines, const Assets& assets, ContentReport& report) {
  ForEachContentRow(defines, [&](const auto& row, ContentPlace place) {
    ForEachValue<Sprite>(row, [&](std::string_view column, const Sprite& sprite) {
      report.Require(sprite || !NeedsPicture(row, column), place, "{} needs a picture", column);
      // An empty sprite skips the lookup, so a blank column gives one finding at most.
      report.Require(!sprite || assets.HasPicture(sprite.name()), place, "missing picture {}", sprite.name());
    });
    ForEachValue<Sound>(row, [&](std::string_view, const Sound& sound) {
      report.Require(!sound || assets.HasSound(sound.name()), place, "missing sound {}", sound.name());
    });
  });
}
