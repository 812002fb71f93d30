/*
 * Shows speech bubbles from a fixed ring of windows that OnCreated builds once. Show moves the
 * ring index on, sizes the window to its text and then starts it, so with the default eight
 * windows a ninth line takes over the oldest one, even if that is still showing. Late in the frame
 * the ring is walked from the newest bubble to the oldest, and overlapped older ones are hidden.
 */
#include "pet/speech/SerifCanvas.h"

#include <algorithm>

#include "engine/kit/Kit.h"
#include "engine/text/UIText.h"
#include "flow/main/Main.h"
#include "pet/character/CharaManager.h"
#include "room/Room.h"
#include "room/photo/ScreenshotFlow.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/TopButtonGroup.h"

namespace {

/// The side padding grows with the text, from that of one character to that of the widest bubble.
constexpr float PaddingOneChar = 48, PaddingWidest = 40;
constexpr float PaddingTop = 28, PaddingBottom = 30;
constexpr float Space = 10;
/// An opening corner bracket looks cramped without it.
constexpr float BracketSpace = 20;
constexpr float WidestText = SerifCanvas::originalWidth - 2 * PaddingWidest;

// The comparisons are strict, so two bubbles that only touch along an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void SerifCanvas::OnCreated() {
  node().Stretch();
  node().tag = ScreenshotFlow::BubbleTag;
  kit::Label().Bind(_textForSizeCalc).Hidden().Build(node());
  for (int i = 0; i < _sizeOfSerif; ++i) serifUIs.emplace_back(node().AddChild("serif").Add<SerifWindow>());
  _newerAreas.reserve(serifUIs.size());
}

/// A bubble that a newer one covers gives way, so that two lines never lie on top of each other, however
/// their speakers walk.
void SerifCanvas::OnLateFrame() {
  // The index is -1 until the first Show, when there is nothing to compare.
  if (_currentIndex < 0) return;
  _newerAreas.clear();
  for (int age = 0; age < _sizeOfSerif; ++age) {
    // With 8 windows and index 2, the ages 0 to 7 visit 2, 1, 0, 7, 6, 5, 4, 3. Adding the size
    // keeps the left side of % from going negative.
    SerifWindow& window = *serifUIs[(_currentIndex - age + _sizeOfSerif) % _sizeOfSerif];
    if (!window.isShown()) continue;
    const Rect area = window.area();
    if (std::ranges::any_of(_newerAreas, [&](const Rect& newer) { return Overlap(newer, area); })) {
      // Its area is not recorded, so a bubble on its way out pushes no older one away.
      window.Hide();
    } else {
      _newerAreas.push_back(area);
    }
  }
}

void SerifCanvas::Setup(Main& main) {
  for (const Handle<SerifWindow>& window : serifUIs) window->Setup(main.mainCam, main.ui->topButton->node());
  main.room->chara->serif = this;
}

Handle<SerifWindow> SerifCanvas::Show(std::string_view text, Vec3 worldPosition) {
  return Show(text, worldPosition, {});
}

Handle<SerifWindow> SerifCanvas::Show(std::string_view text, Node& speaker) {
  return Show(text, speaker.position(), speaker);
}

Handle<SerifWindow> SerifCanvas::Show(std::string_view text, Vec3 worldPosition, Handle<Node> speaker) {
  _currentIndex = (_currentIndex + 1) % _sizeOfSerif;
  const Handle<SerifWindow> window = serifUIs[_currentIndex];
  SetWindowSize(*window, text);
  window->Show(text, worldPosition, speaker);
  window->node().SetAsLastSibling();
  return window;
}

void SerifCanvas::HideAll() {
  for (const Handle<SerifWindow>& window : serifUIs) window->HideInstantly();
}

Vec2 SerifCanvas::CalcTextSize(std::string_view text) {
  _textForSizeCalc->SetText(text);
  return _textForSizeCalc->PreferredSize(WidestText);
}

void SerifCanvas::SetWindowSize(SerifWindow& window, std::string_view text) {
  Vec2 size = CalcTextSize(text);
  if (text.find("『") != text.npos) size.x += BracketSpace;
  // A text 320 wide is half of WidestText (640), so each side gets 44 and the bubble is 320 + 88 +
  // 10 = 418 wide. At 640 the sum would be 730, which the min cuts to 720.
  const float side = Lerp(PaddingOneChar, PaddingWidest, Clamp01(size.x / WidestText));
  const float width = std::min(size.x + 2 * side + Space, originalWidth);
  window.Resize({width, PaddingTop + size.y + PaddingBottom},
                {side, PaddingTop - 1, side, PaddingBottom - 1});
}
