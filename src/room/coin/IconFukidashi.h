#pragma once

#include "engine/draw/Canvas.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/UIImage.h"
#include "engine/sound/Sound.h"

class Character;

/// A bubble with a picture over a character's head. One tap pops it; the character then says thanks.
class IconFukidashi : public Component {
public:
  Handle<UIImage> iconImage;
  Sound tapSound;
  Action onTapped;
  Handle<Character> character;

  /// It starts invisible.
  void Setup(Camera& camera, Character& carrier);
  void Show();
  void Hide();
  void OnTapped();
  void ChangeSprite(const Sprite& sprite) { iconImage->sprite = sprite; }
  /// The character leaves the room with it.
  virtual void OnCharacterDestroy() {}

  void OnCreated() override;

protected:
  virtual void OnTappedInner() {}
  virtual void PlayAnimationInner() {}
  /// From set-up until the tap.
  bool isWaiting() const { return _isWaiting; }

private:
  void Fade(float alpha, float seconds);

  Handle<Canvas> _canvas;
  Handle<FadeGroup> _fade;
  bool _isWaiting = false;
};
