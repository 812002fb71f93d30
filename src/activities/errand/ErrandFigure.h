#pragma once

#include <memory>

#include "engine/scene/Handle.h"

class Character;
class Node;
class OneCharaData;

namespace ErrandFigure {

/// The pal on a screen of its errand, dressed as it is in the room (its figure there stays while it is out),
/// or in its remembered outfit. The one shown before on that spot goes.
Handle<Character> Show(std::shared_ptr<OneCharaData> record, Node& spot, float scale);

}  // namespace ErrandFigure
