#include "pet/speech/SerifWindow.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/View.h"
#include "engine/kit/Kit.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"

namespace {

/// From the tail's tip to the bubble's lower edge.
constexpr float TailHeight = 36;
/// Between the tail's tip and the speaker's head.
constexpr float Headroom = 22;
constexpr float ScreenMargin = 16;
/// A speaker whose middle stands this far beyond the screen's edge is still partly in view.
constexpr float SpeakerHalfWidth = 120;
/// The share of the bubble's width along which the tail can slide.
constexpr float TailRange = 0.7f;
constexpr float FadeInSeconds = 1, FadeOutSeconds = 0.5f, PopSeconds = 0.28f;

}  // namespace

/// The node is the tip of the tail, so the bubble grows out of its speaker.
void SerifWindow::OnCreated() {
  using namespace kit;
  Box({Label().Add<RichMessageText>().Bind(messageText).Fill()})
      .Plated(Theme::White, 44)
      .Pivot(Anchor::Bottom)
      .Bind(_plate)
      .Build(node());
  Image("speech/tail").Pivot(Anchor::Bottom).Bind(_triangle).Build(node());
  _cg = node().Add<FadeGroup>(0);
  _cg->blocksRaycasts = false;
  node().SetActive(false);
}

void SerifWindow::Setup(Handle<Camera> roomCamera, Handle<Node> aside) {
  _camera = roomCamera;
  _aside = aside;
}

void SerifWindow::Resize(Vec2 size, Insets textInsets) {
  _plate->SetSize(size);
  messageText->node().Stretch(textInsets);
}

void SerifWindow::Show(std::string_view text, Vec3 anchor, Handle<Node> speaker) {
  node().SetActive(true);
  _isLeaving = false;
  const LocalizedTextSettings& language = Defines().localization.curent();
  messageText->SetUpdateCharCallback([vowels = language.vowels()](const std::string& character) {
    if (const std::optional<Sound> voice = VoiceOf(character, vowels)) Mgr::Audio().PlaySound(*voice);
  });
  messageText->durationPerChar = language.charaSerifSpeed;
  messageText->Show(text);

  _anchor = anchor;
  _speaker = speaker;
  Place(1);
  _fadeAnimation.Kill();
  node().SetLocalScale(0.4f);
  _fadeAnimation = tween()
                       .Sequence()
                       .Append(tween().Fade(*_cg, 1, FadeInSeconds).SetEase(Ease::OutExpo))
                       .Join(tween().Scale(node(), 1, PopSeconds).SetEase(Ease::OutBack));
}

void SerifWindow::Hide() {
  messageText->ShowInstantly();
  _isLeaving = true;
  _fadeAnimation.Kill();
  _fadeAnimation = tween().Fade(*_cg, 0, FadeOutSeconds).SetEase(Ease::OutQuart).OnComplete([this] {
    node().SetActive(false);
  });
}

void SerifWindow::HideInstantly() {
  messageText->ShowInstantly();
  _isLeaving = false;
  _fadeAnimation.Kill();
  _cg->SetAlpha(0);
  node().SetActive(false);
}

Rect SerifWindow::area() const {
  return ScreenRectOf(*_plate);
}

std::optional<Sound> SerifWindow::VoiceOf(const std::string& character,
                                          const std::array<std::string, 6>& vowels) {
  static const std::array<std::optional<Sound>, 7> Voices = {
      "effect/voice_a", "effect/voice_i", "effect/voice_u", "effect/voice_e",
      "effect/voice_o", std::nullopt,     "effect/voice_n"};
  const auto list = std::ranges::find_if(
      vowels, [&](const std::string& each) { return each.find(character) != each.npos; });
  return Voices[list - vowels.begin()];
}

/// Runs every frame, since the camera is often still on its way when a line begins, a drag moves it, and the
/// speaker may walk.
void SerifWindow::Place(float easing) {
  if (!_camera) return;
  if (_speaker) _anchor = _speaker->position();
  const Vec2 tip = ToCanvas(_anchor) + Vec2(0, Headroom);
  const float halfWidth = _plate->size().x / 2;
  const Rect screen = node().parent()->rect();
  const Span inside{screen.min.x + ScreenMargin, screen.max.x - ScreenMargin};
  const float bottom = tip.y + TailHeight;
  const Span clear = ClearOfAside(inside, bottom, bottom + _plate->size().y);
  const Across target = PlaceAcross(tip.x, tip.x, halfWidth, inside, clear);
  _shift = Lerp(_shift, target.middle - tip.x, easing);
  // The easing only smooths the way; wherever it has got to, the bubble is wholly on the screen or off it.
  const Across place = PlaceAcross(tip.x, tip.x + _shift, halfWidth, inside, clear);
  node().SetAnchoredPosition({place.middle + place.tail, tip.y});
  _plate->SetAnchoredPosition({-place.tail, TailHeight});
}

SerifWindow::Across SerifWindow::PlaceAcross(float speaker, float wanted, float halfWidth, Span screen,
                                             Span clear) {
  const float reach = std::max(std::min(halfWidth * TailRange, halfWidth - 72), 0.0f);
  const auto across = [&](float middle) {
    return Across{middle, std::clamp(speaker - middle, -reach, reach)};
  };
  const bool isLeft = speaker < screen.left - SpeakerHalfWidth;
  const bool isRight = speaker > screen.right + SpeakerHalfWidth;
  if (isLeft) return across(std::min(wanted, screen.left - ScreenMargin - halfWidth));
  if (isRight) return across(std::max(wanted, screen.right + ScreenMargin + halfWidth));
  // A bubble wider than the clear part keeps to its middle, cut evenly on both sides.
  if (clear.right - clear.left < 2 * halfWidth) return across((clear.left + clear.right) / 2);
  return across(std::clamp(wanted, clear.left + halfWidth, clear.right - halfWidth));
}

/// Beside the column where it shows at the bubble's height, between `bottom` and `top`.
SerifWindow::Span SerifWindow::ClearOfAside(Span inside, float bottom, float top) const {
  if (!_aside || !_aside->isActiveInHierarchy()) return inside;
  if (const Handle<FadeGroup> fade = _aside->Get<FadeGroup>(); fade && fade->alpha() <= 0) return inside;
  const Rect seen = ScreenRectOf(*_aside);
  const Vec2 one = ScreenToLocal(*node().parent(), seen.min),
             other = ScreenToLocal(*node().parent(), seen.max);
  const Vec2 low = glm::min(one, other), high = glm::max(one, other);
  if (high.y < bottom || low.y > top) return inside;
  if (low.x + high.x > inside.left + inside.right) {
    inside.right = std::min(inside.right, low.x - ScreenMargin);
  } else {
    inside.left = std::max(inside.left, high.x + ScreenMargin);
  }
  return inside;
}

Vec2 SerifWindow::ToCanvas(Vec3 world) const {
  return ScreenToLocal(*node().parent(), _camera->WorldToScreen(world));
}
