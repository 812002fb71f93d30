#pragma once

#include "core/defines/DefineManager.h"
#include "engine/base/Json.h"

/// The players who live on every service from the start, so that a game alone has rooms to visit.
/// They are made from the game's own tables and a recipe (content/backend/neighbourhood-recipe.json) by
/// a fixed seed, so every machine makes the same ones; the service stores the result,
/// content/backend/neighbourhood.json, and the content check makes it again to see that it is current.
namespace Neighbourhood {

/// Throws for a recipe that lacks a part.
Json Make(const DefineManager& defines, const Json& recipe);

}  // namespace Neighbourhood
