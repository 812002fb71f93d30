#pragma once

#include "engine/draw/UIImage.h"
#include "engine/tween/Tweener.h"

/// Shows pictures in turn on its node's image, round and round.
class CharaImageAnim : public Component {
public:
  std::vector<Sprite> sprites;
  float intervalSecs;

  explicit CharaImageAnim(std::vector<Sprite> sprites, float intervalSecs = 0.8f)
      : sprites(std::move(sprites)), intervalSecs(intervalSecs) {}

  /// From the first picture.
  void Play() {
    node().SetActive(true);
    _sequence.Kill();
    _sequence = tween().Sequence().SetLoops(Tween::Forever);
    for (const Sprite& sprite : sprites)
      _sequence.AppendCallback([this, sprite] { node().Get<UIImage>()->sprite = sprite; })
          .AppendInterval(intervalSecs);
  }

  void Hide() {
    _sequence.Kill();
    node().SetActive(false);
  }

private:
  Tween _sequence;
};
