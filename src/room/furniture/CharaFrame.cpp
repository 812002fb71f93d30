/*
 * Finds the character tied to a picture frame through the affection reward table and puts its
 * default name into a format string.
 */
#include "room/furniture/CharaFrame.h"

#include <array>

#include "core/defines/DefineManager.h"
#include "core/text/TextFormat.h"

std::string FrameOwnerName(int frameId) {
  const int number = Defines().affectionCharaRewardTable.GetCorrespondingCharaNumber(frameId);
  const CharaTemplate* owner = Defines().charaTable.Get(number);
  return owner ? owner->info.defaultName() : "";
}

std::string WithFrameOwner(std::string_view format, int frameId) {
  return FormatText(format, std::array{FormatArg(FrameOwnerName(frameId))});
}
