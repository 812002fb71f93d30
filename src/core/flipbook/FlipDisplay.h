#pragma once

#include <map>

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"

// The three things a flip-book can play on, each for either family of animation.

/// Plays on the image of its own node, adding one if need be, or on another that is assigned.
template <class Animation>
class FlipOnImage : public Animation {
public:
  Handle<UIImage> targetImage;

  using Animation::Animation;

  void OnCreated() override { targetImage = this->node().template GetOrAdd<UIImage>(); }

private:
  void SetSprite(const Sprite& sprite) override { targetImage->sprite = sprite; }
};

/// The same for a sprite renderer.
template <class Animation>
class FlipOnSpriteRenderer : public Animation {
public:
  Handle<SpriteRenderer> spriteRenderer;

  using Animation::Animation;

  void OnCreated() override { spriteRenderer = this->node().template GetOrAdd<SpriteRenderer>(); }

private:
  void SetSprite(const Sprite& sprite) override { spriteRenderer->sprite = sprite; }
};

/// A tint and named pictures that several renderers can share. A renderer shows the main picture.
struct SpriteMaterial {
  static constexpr const char* MainTexture = "_MainTex";

  Color color;
  std::map<std::string, Sprite> textures;
};

/// Plays on a picture of its own copy of a material, which the renderer on its node then wears.
template <class Animation>
class FlipOnMaterial : public Animation {
public:
  SpriteMaterial sourceMaterial;
  std::string texturePropertyName = SpriteMaterial::MainTexture;
  /// From a set-up until the component is disabled.
  std::optional<SpriteMaterial> copiedMaterial;

  using Animation::Animation;
  using Animation::Setup;

  void Setup() override { CreateMaterial(); }
  void OnDisabled() override { copiedMaterial.reset(); }

  void CreateMaterial() {
    if (copiedMaterial) return;
    copiedMaterial = sourceMaterial;
    renderer().SetColor(copiedMaterial->color);
    ShowMainTexture();
  }

private:
  SpriteRenderer& renderer() { return this->node().template GetOrAdd<SpriteRenderer>(); }
  void ShowMainTexture() { renderer().sprite = copiedMaterial->textures[SpriteMaterial::MainTexture]; }

  void SetSprite(const Sprite& sprite) override {
    if (!copiedMaterial) return;
    copiedMaterial->textures[texturePropertyName] = sprite;
    ShowMainTexture();
  }
};
