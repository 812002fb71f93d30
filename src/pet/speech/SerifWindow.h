#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/sound/Sound.h"
#include "engine/tween/Tween.h"
#include "pet/speech/RichMessageText.h"

class Camera;
class FadeGroup;

/// One speech bubble. It points at a place in the room and is the same size on screen at every zoom.
class SerifWindow : public Component {
public:
  /// From left to right, in world x.
  struct Span {
    float left = 0, right = 0;
  };

  Handle<RichMessageText> messageText;

  /// A bubble whose speaker is out of view stays over the floor.
  void Setup(Handle<Camera> roomCamera, Span floor);
  void Resize(Vec2 size, Insets textInsets);
  void Show(std::string_view text, Vec3 anchor);
  /// Both complete the text, so that nobody waits for it in vain.
  void Hide();
  void HideInstantly();
  bool isEnd() const { return messageText->isMaxIndex(); }
  /// On the screen and not on its way out.
  bool isShown() const { return node().isActive() && !_isLeaving; }
  /// The bubble without its tail, in screen pixels.
  Rect area() const;

  /// The blip for one character, given the language's five vowel lists and its silent one.
  static std::optional<Sound> VoiceOf(const std::string& character, const std::array<std::string, 6>& vowels);

  void OnCreated() override;
  void OnLateFrame() override { Place(0.25f); }

private:
  void Place(float easing);
  float InRangeX(float x, float halfWidth) const;
  Vec2 ToCanvas(Vec3 world) const;

  Handle<Node> _plate, _triangle;
  Handle<FadeGroup> _cg;
  Handle<Camera> _camera;
  Span _floor;
  Vec3 _anchor{0};
  /// How far the bubble stands beside its anchor to stay in view.
  float _shift = 0;
  bool _isLeaving = false;
  Tween _fadeAnimation;
};
