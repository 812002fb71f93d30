/*
 * Slides queued lines in from the left, one at a time. OnFrame starts a routine for the next line
 * only when none is showing.
 */
#include "ui/news/TinyNewsUI.h"

#include "flow/Mgr.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

namespace {

constexpr float Width = 860, OffScreen = -Width - 400;
constexpr float ShowSeconds = 3, SlideSeconds = 0.5f;

}  // namespace

void TinyNewsUI::OnCreated() {
  // A line may hold another player's name.
  const Widget line = Label("", Theme::SmallText).Literal().Left().Bind(_body).Size(0, 92).Grow();
  const Widget strip = hud::Pill({Icon({}, 68).Bind(_icon), line}).Spacing(16).Size(Width, 112);
  Box({strip.At(Anchor::TopLeft, OffScreen).Bind(_strip).Hidden()}).Named("tinyNews").Become(node());
}

void TinyNewsUI::OnFrame() {
  if (_isShowing || _queue.empty()) return;
  // The line is moved into the routine's own parameter, so its place in the queue can be dropped
  // while the routine goes on.
  StartRoutine(PlayNewsShow(std::move(_queue.front())));
  _queue.pop_front();
}

Routine<> TinyNewsUI::PlayNewsShow(TinyNews news) {
  _isShowing = true;
  Mgr::Audio().PlaySound(AudioManager::notification);
  _icon->sprite = news.iconSprite;
  _body->SetText(news.message);
  _strip->SetActive(true);
  tween().AnchorPosX(*_strip, 0, SlideSeconds).SetEase(Ease::OutCubic);
  // The slide in is not awaited, so its 0.5 seconds count towards these 3 and the line rests for
  // about 2.5.
  co_await WaitSeconds(ShowSeconds);
  co_await tween().AnchorPosX(*_strip, OffScreen, SlideSeconds).SetEase(Ease::InCubic);
  _strip->SetActive(false);
  _isShowing = false;
}
