/*
 * Reports furniture, templates, level rewards and gifts that break the rules tying them together.
 * CheckRoomRules runs the helpers one after another; they only read the tables and add to the
 * report, so none relies on another having passed. Faults of a row are placed at that row, while a
 * row that must exist is reported at its table, since there may be no row to point to.
 */
#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"

namespace {

// Saved layouts keep an id in 16 bits.
constexpr int MaxFurnitureId = 32767;

bool HasPart(const FurnitureTemplate& piece, std::string_view name) {
  return std::ranges::find(piece.parts, name, &FurniturePart::name) != piece.parts.end();
}

void CheckPiece(const FurnitureDefines& furniture, const FurnitureInfo& row, ContentPlace place,
                ContentReport& report) {
  // 32767 is the largest signed 16-bit number, so 32767 passes and 32768 is reported.
  report.Require(row.id >= 0 && row.id <= MaxFurnitureId, place, "the id must be from 0 to {}",
                 MaxFurnitureId);
  // The type is a set of flags. Counting bits rejects both a piece with no type (0 bits) and one
  // with two combined.
  report.Require(Bitcount(ToInt(row.type)) == 1, place, "a piece has exactly one type");
  report.Require(row.maxSize > 0, place, "maxSize must be above 0");
  // The three branches exclude each other, and the order matters: a wallpaper or floor is judged
  // by its pictures alone and needs no template.
  if (row.isWallPaper()) {
    report.Require(row.mainSprite || row.fullscreenSprite, place,
                   "a wallpaper or floor needs a picture to cover it with");
  } else if (furniture.UsesSharedFrame(row.id)) {
    // A piece with a shared frame has its template looked up by the frame's colour number, not by
    // its own id.
    const FurnitureTemplate* frame =
        furniture.FindCharaFrameFurnitureTemplate(FurnitureDefines::FrameColorNumber(row));
    report.Require(
        frame && HasPart(*frame, FurnitureTemplate::PortraitPart), place,
        "the name of mainSprite must start with the five digits of a frame template that has a portrait");
  } else {
    report.Require(furniture.FindFurnitureTemplate(row.id), place, "furniture {} has no template", row.id);
  }
}

void CheckStartingRoom(const FurnitureInfoTable& table, ContentReport& report) {
  // A missing row and a row with another unlock type fail the same test.
  for (const int id : {0, 4}) {
    report.Require(table.Find(id) && table.Find(id)->unlockType == UnlockType::Initial, PlaceOf(table),
                   "furniture {} must start unlocked", id);
  }
  for (const auto& [id, type] : {std::pair{FurnitureDefines::DefaultWallId, FurnitureType::WallPaper},
                                 {FurnitureDefines::DefaultFloorId, FurnitureType::FloorPaper}}) {
    report.Require(table.Find(id) && table.Find(id)->type == type, PlaceOf(table),
                   "furniture {} must be a {}", id, type);
  }
}

void CheckTemplate(const FurnitureTemplate& piece, ContentPlace place, ContentReport& report) {
  report.Require(piece.components.size() <= FurnitureTemplate::MaxComponents, place,
                 "a piece has at most two components");
  // Weights and channels are separate lists, so only their lengths can be compared here; two empty
  // lists pass.
  report.Require(!piece.television || piece.television->weights.size() == piece.television->channels.size(),
                 place, "a television needs one weight for each channel");
  // Every text in a template is a name that it gives, or else the name of a part.
  ForEachValue<std::string>(piece, [&](std::string_view key, const std::string& name) {
    // The key is the innermost field's name, so the names of the piece and of its parts are both
    // exempt. A new text field in a template falls under this rule at once: unless it is called
    // name, it must be empty or name a part of the same piece.
    report.Require(key == "name" || name.empty() || HasPart(piece, name), place, "{} has no part \"{}\"",
                   piece.name, name);
  });
}

// Only a frame given at the highest love level is examined. Its rewardId is the first of a run of
// consecutive ids, one for each colour: with CharaFrameColors at 3, a rewardId of 500 would cover
// 500, 501 and 502.
void CheckFrameReward(const DefineManager& defines, const AffectionCharaReward& row, ContentPlace place,
                      ContentReport& report) {
  if (row.level != DefineManager::MaxLoveLevel || !IsCharaFrame(row.rewardId)) return;
  for (int id = row.rewardId; id < row.rewardId + CharaFrameColors; ++id) {
    // Without the furniture there is no use in asking whose frame it is, so a missing colour gives
    // one report, not two.
    if (!report.Require(defines.furniture.GetInfo(id), place,
                        "the frame needs all its colours, but there is no furniture {}", id))
      continue;
    // The way back from a frame's id to a character must end at the character of this row, for
    // each colour and not just the first.
    report.Require(defines.affectionCharaRewardTable.GetCorrespondingCharaNumber(id) == row.charaNumber,
                   place, "frame {} would show another character; keep the frame rows together and ascending",
                   id);
  }
}

// Gifts and accessories are in separate tables but split one range of ids at FirstAccessoryId: 999
// can be a gift, 1000 only an accessory. While both loops pass, no id is in both tables. The
// messages spell out 1000, so they must change with the constant.
void CheckGifts(const DefineManager& defines, ContentReport& report) {
  RequireRows(defines.charaGift.infoTable, {CharaGift::CakeId}, report);
  ForEachRow(defines.charaGift.infoTable, [&](const CharaGift& row, ContentPlace place) {
    report.Require(row.giftId < CharaGift::FirstAccessoryId && row.giftType == CharaGiftType::Consumable,
                   place, "a gift is Consumable, with an id below 1000");
  });
  ForEachRow(defines.acc.infoTable, [&](const AccessoryInfo& row, ContentPlace place) {
    report.Require(row.giftId >= CharaGift::FirstAccessoryId && row.giftType == CharaGiftType::Accessory,
                   place, "an accessory is an Accessory, with an id from 1000");
    report.Require(row.accessoryType != AccessoryType::None, place, "an accessory needs a place to be worn");
  });
}

}  // namespace

void CheckRoomRules(const DefineManager& defines, ContentReport& report) {
  const FurnitureDefines& furniture = defines.furniture;
  CheckStartingRoom(furniture.infoTable, report);
  ForEachRow(furniture.infoTable,
             [&](const auto& row, ContentPlace place) { CheckPiece(furniture, row, place, report); });
  ForEachRow(furniture.furnitureTemplates,
             [&](const auto& row, ContentPlace place) { CheckTemplate(row, place, report); });
  ForEachRow(defines.affectionCharaRewardTable,
             [&](const auto& row, ContentPlace place) { CheckFrameReward(defines, row, place, report); });
  CheckGifts(defines, report);
}
