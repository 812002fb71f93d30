/*
 * Turns a furniture id into the template to build it from. `GetTemplate` demands an info row, then
 * takes either a shared frame, found by the colour number in the picture's name, or the piece's
 * own template.
 */
#include "core/defines/FurnitureDefines.h"

#include <charconv>

#include "core/defines/DefineManager.h"
#include "engine/base/Log.h"

namespace {

constexpr size_t ColorDigits = 5;

// Takes the frame by value, so the shared template in the table stays unfilled.
FurnitureTemplate FillFrame(FurnitureTemplate frame, int id) {
  frame.id = id;
  for (FurniturePart& part : frame.parts) {
    if (part.name == FurnitureTemplate::PortraitPart) part.sprite = Defines().GetFramePortrait(id);
  }
  return frame;
}

}  // namespace

const FurnitureTemplate* FurnitureDefines::FindCharaFrameFurnitureTemplate(int colorNumber) const {
  const std::string digits = std::to_string(colorNumber);
  // The name's first five characters must equal the whole number: 10203 finds "10203_a", but 203
  // does not find "00203".
  return furnitureTemplates.FindIf(
      [&](const FurnitureTemplate& frame) { return frame.name.substr(0, ColorDigits) == digits; });
}

bool FurnitureDefines::UsesSharedFrame(int id) const {
  // Ids 10000 to 11999 share a frame regardless; 12000 to 14999 do so only without a template of
  // their own.
  return id >= 10000 && id <= (FindFurnitureTemplate(id) ? 11999 : 14999);
}

int FurnitureDefines::FrameColorNumber(const FurnitureInfo& frame) {
  const std::string_view path = frame.mainSprite.name();
  // For "frame/10203_a" this cuts out "10203". Without a slash, `rfind` gives `npos`, and adding 1
  // wraps to 0, the start of the name.
  const std::string_view digits = path.substr(path.rfind('/') + 1, ColorDigits);
  int number = -1;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

std::optional<FurnitureTemplate> FurnitureDefines::GetTemplate(int id) const {
  const FurnitureInfo* info = GetInfo(id);
  if (info && UsesSharedFrame(id)) {
    const int color = FrameColorNumber(*info);
    if (const FurnitureTemplate* frame = FindCharaFrameFurnitureTemplate(color)) return FillFrame(*frame, id);
    Log::Error("no frame template has the colour number {}", color);
    return std::nullopt;
  }
  if (const FurnitureTemplate* own = FindFurnitureTemplate(id); info && own) return *own;
  Log::Error("指定の家具は存在しません: {}", id);
  return std::nullopt;
}
