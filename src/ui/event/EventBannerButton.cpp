/*
 * Shows an event or fortune banner as a cell of a carousel and reports presses with the banner's
 * id. UpdateContent fills it from banner data, while SetUpBanner picks the fortune running for the
 * held event; both get their pictures through SetBannerImageByFortuneSetId. UpdatePosition moves
 * the inner body and leaves the cell itself in place.
 */
#include "ui/event/EventBannerButton.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/types/ServerClock.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

namespace {

constexpr Vec2 CellSize{480, 160};

const FortuneHoldInfo* FindRunningFortune(int eventId) {
  const DateTime now = ServerClock::Now();
  return Defines().fortune.fortuneHoldInfoTable.FindIf([&](const FortuneHoldInfo& row) {
    // The start counts as running and the end does not, so of two periods that meet at one moment
    // only the later one matches.
    return row.eventId == eventId && row.StartDate() <= now && now < row.EndDate();
  });
}

}  // namespace

void EventBannerButton::OnCreated() {
  const Widget body = Box({Icon("icon/calendar").Fill(Insets::All(12)).Bind(_imageBackground),
                           Icon().Fill(Insets::All(28)).Bind(_imageTitle).Hidden(),
                           // Inside the top edge: the carousel clips whatever stands out of a cell.
                           hud::Tag(Localize("event"), Theme::Sun).At(Anchor::TopLeft, 16, -16).Bind(_label),
                           Badge().Bind(_badge).Hidden(),
                           Box({hud::LockMark()}).Fill().Tappable("bannerLock").Bind(_lockButton).Hidden()});
  Box({body.Size(CellSize.x, CellSize.y).Plated().Tappable("banner").Bind(_button).OnClick([this] {
    OnPressed();
  })})
      .Size(CellSize.x, CellSize.y)
      .Fading()
      .Become(node());
  // Relies on the body being the first child of the outer box. A widget put before it would be the
  // one that UpdatePosition moves.
  _body = node().child(0);
}

void EventBannerButton::UpdateContent(const HomeBannerData& data) {
  // Kept for the press handler, which reports whichever id is stored at that time.
  _homeBannerId = data.homeBannerId;
  _isEvent = data.type == HomeBannerType::Event;
  _label->SetActive(_isEvent);
  _imageBackground->SetAlpha(1);
  // An id of -1 means no fortune set, and the pictures stay as they are.
  if (data.fortuneSetId != -1) SetBannerImageByFortuneSetId(data.fortuneSetId);
}

void EventBannerButton::SetBannerImageByFortuneSetId(int fortuneSetId) {
  const FortuneInfo* set = Defines().fortune.fortuneTable.Find(fortuneSetId);
  // An unknown id also leaves the earlier pictures in place.
  if (!set) return;
  const Sprite title = set->titleSpriteKey.empty() ? Sprite() : LocalizeSprite(set->titleSpriteKey);
  // A set without a ribbon of its own shows its banner.
  _imageBackground->sprite = set->footerRibbon ? set->footerRibbon : set->banner;
  _imageTitle->sprite = title;
  // Without a title sprite the node is switched off, so no empty image is drawn over the
  // background.
  _imageTitle->node().SetActive(static_cast<bool>(title));
}

void EventBannerButton::UpdatePosition(float position) {
  // A position of 0.5 is the middle. 0 and 1 lie one cell width plus a gap to the left and right,
  // and 0.75 lies half that way to the right.
  _body->SetAnchoredPosition({(position - 0.5f) * 2 * (CellSize.x + Theme::Gap), 0});
}

void EventBannerButton::SetUpBanner() {
  if (!HeldEvent::isHeld()) return;
  const QorvEventInfo& event = *HeldEvent::info();
  // An event without a ticket sprite is treated like one with no fortune running, and the banner
  // is hidden.
  const FortuneHoldInfo* running = event.ticketSprite ? FindRunningFortune(event.eventId) : nullptr;
  if (!running) return node().SetActive(false);
  SetBannerImageByFortuneSetId(running->fortuneSetId);
}

void EventBannerButton::SetOnClick(std::function<void(int)> onPressed) {
  // Wraps the handler so that it gets the id stored at the moment of the press. UpdateContent can
  // therefore change the banner without the handler being set again, and an empty handler is
  // passed over.
  EventButtonBody::SetOnClick([this, onPressed = std::move(onPressed)] {
    if (onPressed) onPressed(_homeBannerId);
  });
}

void EventBannerButton::Show() {
  SetShown(true);
}

void EventBannerButton::Hide() {
  SetShown(false);
}

void EventBannerButton::SetShown(bool isShown) {
  Fade(isShown);
  // The label returns for event banners alone; showing a banner of another type must not bring
  // back what UpdateContent hid.
  _label->SetActive(isShown && _isEvent);
  node().SetActive(isShown);
}
