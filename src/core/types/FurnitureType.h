#pragma once

#include "engine/base/Enum.h"

/// A piece has exactly one of these; a menu filter may combine several.
VORLAPET_FLAGS(FurnitureType, None = 0, Shelf = 1, Desk = 2, Chair = 4, DeskChair = 6, Lamp = 8, Tv = 16,
               Ornament = 32, Carpet = 128, Picture = 256, Window = 512, WallOrnament = 1024, Bgm = 2048,
               FloorPaper = 32768, WallPaper = 65536);
