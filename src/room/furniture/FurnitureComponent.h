#pragma once

#include "core/tables/FurnitureTemplate.h"
#include "engine/scene/Node.h"

class Character;

/// One small behaviour of a piece of furniture, on the piece's own node.
class FurnitureComponent : public Component {
public:
  explicit FurnitureComponent(FurnitureComponentData settings = {}) : settings(std::move(settings)) {}

  /// A character walked into the piece. True takes care of it; otherwise it is sent away.
  virtual bool OnCharacterEnter(Character& /*character*/) { return false; }
  virtual void OnTapped() {}
  /// Once, as the piece is set up.
  virtual void OnStart() {}

protected:
  /// One of the piece's pictures, by its name in the template.
  Node& part(std::string_view name) const { return *node().Find("Root")->Find(name); }

  const FurnitureComponentData settings;
};

/// Marks a node as a helper of a piece; it does nothing.
class FurnitureHelper : public Component {};
