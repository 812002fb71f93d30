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

void SerifWindow::Setup(Handle<Camera> roomCamera, Span floor) {
  _camera = roomCamera;
  _floor = floor;
}

void SerifWindow::Resize(Vec2 size, Insets textInsets) {
  _plate->SetSize(size);
  messageText->node().Stretch(textInsets);
}

void SerifWindow::Show(std::string_view text, Vec3 anchor) {
  node().SetActive(true);
  _isLeaving = false;
  const LocalizedTextSettings& language = Defines().localization.curent();
  messageText->SetUpdateCharCallback([vowels = language.vowels()](const std::string& character) {
    if (const std::optional<Sound> voice = VoiceOf(character, vowels)) Mgr::Audio().PlaySound(*voice);
  });
  messageText->durationPerChar = language.charaSerifSpeed;
  messageText->Show(text);

  _anchor = anchor;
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

/// Runs every frame, since the camera is often still on its way when a line begins.
void SerifWindow::Place(float easing) {
  if (!_camera) return;
  const Vec2 tip = ToCanvas(_anchor) + Vec2(0, Headroom);
  const float halfWidth = _plate->size().x / 2;
  _shift = Lerp(_shift, InRangeX(tip.x, halfWidth) - tip.x, easing);

  const float reach = std::max(std::min(halfWidth * TailRange, halfWidth - 72), 0.0f);
  const float tailOffset = std::clamp(-_shift, -reach, reach);
  node().SetAnchoredPosition({tip.x + _shift + tailOffset, tip.y});
  _plate->SetAnchoredPosition({-tailOffset, TailHeight});
}

/// On the screen while the speaker is, and otherwise over the floor.
float SerifWindow::InRangeX(float x, float halfWidth) const {
  const Rect screen = node().parent()->rect();
  const float sight = std::max(0.55f * screen.height(), screen.width()) / 2;
  const bool isInSight = std::abs(x) < sight;
  const float left = isInSight ? screen.min.x + ScreenMargin : ToCanvas({_floor.left, 0, 0}).x;
  const float right = isInSight ? screen.max.x - ScreenMargin : ToCanvas({_floor.right, 0, 0}).x;
  return std::max(std::min(x, right - halfWidth), left + halfWidth);
}

Vec2 SerifWindow::ToCanvas(Vec3 world) const {
  return ScreenToLocal(*node().parent(), _camera->WorldToScreen(world));
}
