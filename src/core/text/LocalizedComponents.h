#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

/// Fills a label or picture on its own node from a text key, when it starts or when told to.
class LocalizedComponent : public Component {
public:
  explicit LocalizedComponent(std::string textKey = "") : key(std::move(textKey)) {}

  std::string key;
  bool setOnStart = true;

protected:
  /// A missing key is logged, and the node keeps what it shows.
  void OnFirstFrame() override;

private:
  virtual void Apply() = 0;
};

/// Fills the node's `UIText`, which takes plain and rich text alike.
class LocalizedText : public LocalizedComponent {
public:
  using LocalizedComponent::LocalizedComponent;

  void UpdateText();
  /// Applies the key first.
  std::string text();

private:
  void Apply() override { UpdateText(); }
};

/// Fills the node's `UIImage` or `SpriteRenderer` with the picture that the key's text names.
class LocalizedSprite : public LocalizedComponent {
public:
  using LocalizedComponent::LocalizedComponent;

  void UpdateSprite();
  /// The picture shown now.
  Sprite sprite() const { return slot(); }

private:
  void Apply() override { UpdateSprite(); }
  SpriteSlot& slot() const;
};
