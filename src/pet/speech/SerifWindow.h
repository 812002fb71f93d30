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
  /// From left to right.
  struct Span {
    float left = 0, right = 0;
  };

  Handle<RichMessageText> messageText;

  /// Where a bubble stands across the screen, in the canvas's x: its middle, and how far its tail's tip
  /// stands beside the middle.
  struct Across {
    float middle = 0, tail = 0;
    bool operator==(const Across&) const = default;
  };

  /// `aside` is a column of buttons at a side of the screen, which the bubble keeps clear of while it shows.
  void Setup(Handle<Camera> roomCamera, Handle<Node> aside = {});
  void Resize(Vec2 size, Insets textInsets);
  /// With a `speaker`, the bubble follows it as it walks, from `anchor` on, and keeps its tail at it.
  void Show(std::string_view text, Vec3 anchor, Handle<Node> speaker = {});
  /// Both complete the text, so that nobody waits for it in vain.
  void Hide();
  void HideInstantly();
  bool isEnd() const { return messageText->isMaxIndex(); }
  /// On the screen and not on its way out.
  bool isShown() const { return node().isActive() && !_isLeaving; }
  /// The bubble without its tail, in screen pixels.
  Rect area() const;

  /// A bubble whose speaker is in view stays wholly on `clear`, the part of `screen` that nothing covers, as
  /// near `wanted` as it can, its tail leaning towards the speaker; otherwise it stands wholly off the screen
  /// on the speaker's side, so that no bubble is ever cut by an edge.
  static Across PlaceAcross(float speaker, float wanted, float halfWidth, Span screen, Span clear);

  /// The blip for one character, given the language's five vowel lists and its silent one.
  static std::optional<Sound> VoiceOf(const std::string& character, const std::array<std::string, 6>& vowels);

  void OnCreated() override;
  void OnLateFrame() override { Place(0.25f); }

private:
  void Place(float easing);
  Vec2 ToCanvas(Vec3 world) const;
  Span ClearOfAside(Span inside, float bottom, float top) const;

  Handle<Node> _plate, _triangle;
  Handle<FadeGroup> _cg;
  Handle<Camera> _camera;
  Handle<Node> _aside;
  /// Where the tail points, in the world: at the speaker, or where it was last seen.
  Vec3 _anchor{0};
  Handle<Node> _speaker;
  /// How far the bubble stands beside its anchor to stay in view, eased.
  float _shift = 0;
  bool _isLeaving = false;
  Tween _fadeAnimation;
};
