/*
 * Keeps scheduled notices in memory and shows them one at a time, the earliest due first. OnFrame
 * picks the notice and Deliver builds its card, on which Slide runs the movement and finally
 * destroys the canvas. That empties _shown, which lets OnFrame show the next.
 */
#include "platform/desktop/WindowNotifications.h"

#include "engine/kit/Kit.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"
#include "platform/desktop/Overlay.h"

namespace platform {
namespace {

constexpr float StaySeconds = 5;
constexpr float SlideSeconds = 0.35f;
constexpr float ShownY = -32;
constexpr float HiddenY = 400;

/// Comes in from the top, and takes its canvas with it when it leaves.
class Slide : public Component {
public:
  void OnCreated() override { StartRoutine(ComeAndGo()); }

private:
  Routine<> ComeAndGo() {
    tween().AnchorPosY(node(), ShownY, SlideSeconds).SetEase(Ease::OutBack).SetUnscaled();
    // Counted from the start of the slide in: the card rests for about 4.65 seconds, and its
    // canvas goes after 5.35.
    co_await WaitRealSeconds(StaySeconds);
    tween().AnchorPosY(node(), HiddenY, SlideSeconds).SetEase(Ease::InBack).SetUnscaled();
    co_await WaitRealSeconds(SlideSeconds);
    node().parent()->Destroy();
  }
};

}  // namespace

void WindowNotifications::Schedule(Notification notification, OnScheduled onScheduled) {
  // Scheduling an id again replaces the waiting notice instead of adding a second.
  std::erase_if(_scheduled, [&](const Notification& earlier) { return earlier.id == notification.id; });
  _scheduled.push_back(std::move(notification));
  if (onScheduled) onScheduled(std::nullopt);
}

void WindowNotifications::RemoveDelivered() {
  if (_shown) _shown->Destroy();
  _shown = nullptr;
}

void WindowNotifications::OnFrame() {
  if (_scheduled.empty() || _shown) return;
  const auto next = std::ranges::min_element(_scheduled, {}, &Notification::when);
  if (next->when > Clock::Now()) return;
  Deliver(*next);
  // Erased only after Deliver, which reads the notice through a reference into this vector.
  _scheduled.erase(next);
}

void WindowNotifications::Deliver(const Notification& notification) {
  using namespace kit;
  const Widget words = Column({Note(notification.title).Left(), Label(notification.subtitle).Heavy().Left(),
                               Body(notification.body).Left()});
  const Widget card = Row({Icon("icon/bell", 112), words.Spacing(4).Grow()})
                          .Padding(36)
                          .Plated(Theme::Paper, Theme::Corner, Theme::Lip);
  // Starts at the hidden position, from which Slide brings it in; a tap removes it early.
  const Widget notice =
      card.Width(1000).At(Anchor::Top, 0, HiddenY).Tappable("notice").OnClick([this] { RemoveDelivered(); });
  _shown = Overlay::Show(node(), Overlay::NoticeOrder, notice.Add<Slide>());
}

}  // namespace platform
