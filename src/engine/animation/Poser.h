#pragma once

#include "engine/animation/Clip.h"
#include "engine/draw/FadeGroup.h"

/// Shows clips on the nodes below one root. Each frame, Add every playing clip and then Apply: clips that
/// drive the same property combine, and a property that none drives any more goes back to rest.
class Poser {
public:
  void Add(Node& root, const Clip& clip, float time);
  void Apply();

private:
  struct Pose {
    Vec2 offset{0};
    float angle = 0;
    Vec2 scale{1};
    float alpha = 1;
    std::optional<bool> isActive;
    std::string_view sprite;
  };

  struct Part {
    std::string name;
    Handle<Node> node;
    Vec2 restPosition;
    Quat restRotation;
    Vec3 restScale;
    bool wasActive;
    Sprite restSprite;
    Pose shown, next;

    void Show();
    void ShowSprite();
  };

  Part& PartFor(Node& root, const std::string& name);

  std::vector<Part> _parts;
};
