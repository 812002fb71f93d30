#pragma once

#include "backend/operations/Call.h"

/// Following, blocking and likes. All but List are cloud functions that take a "targetId".
namespace backend::friends {

Json List(const Call& call);
Json Follow(const Call& call);
Json CancelFollow(const Call& call);
Json Block(const Call& call);
Json CheckBlock(const Call& call);
Json SendLikes(const Call& call);

}  // namespace backend::friends
