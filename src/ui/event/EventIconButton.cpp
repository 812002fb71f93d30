/*
 * Fills one icon of the event area. Setup() looks up the offer by its type, and ShowOffer() puts
 * its picture, status badge, caption and time left on the widgets that OnCreated() has bound.
 * Without a row for the offer, the picture, badge and plate stay hidden as they were created. The
 * time left is read from the server clock once per Setup() and does not count down afterwards.
 */
#include "ui/event/EventIconButton.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/types/ServerClock.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace {

// Compared with whole days, so 6 days and 23 hours still count as closing.
constexpr int ClosingDays = 6;

// The empty sprite for a status without a picture makes ShowOffer() switch the badge off.
Sprite StatusPicture(EventIconStatusType status) {
  switch (status) {
    case EventIconStatusType::New:
      return "hud/exclamation";
    case EventIconStatusType::Reprint:
      return LocalizeSprite("event_icon_badge_reprint");
    case EventIconStatusType::NewItems:
      return LocalizeSprite("event_icon_badge_item");
    case EventIconStatusType::NewCharas:
      return LocalizeSprite("event_icon_badge_chara");
    default:
      return {};
  }
}

/// None for what is not scheduled, or has no last day.
std::optional<DateTime> EndOf(const HoldPeriod* period) {
  // Without an end the result is empty, and ShowOffer() then hides the plate instead of showing a
  // time.
  if (!period || IsBlank(period->endDateStr)) return std::nullopt;
  return period->EndDate();
}

/// A pack may be on sale more than once; its days left are those of the sale that runs now.
const ShopHoldInfo* RunningSale(int shopId) {
  return Defines().shopHoldInfoTable.FindIf(
      [&](const ShopHoldInfo& row) { return row.shopId == shopId && row.IsHeldAt(ServerClock::Now()); });
}

/// A set may be scheduled more than once.
const FortuneHoldInfo* RunningSchedule(int fortuneSetId) {
  return Defines().fortune.fortuneHoldInfoTable.FindIf([&](const FortuneHoldInfo& row) {
    return row.fortuneSetId == fortuneSetId && row.IsHeldAt(ServerClock::Now());
  });
}

}  // namespace

// Whole days drop the hours: 2 days and 5 hours are given as 2 days, and 5 hours alone as 5 hours.
std::string UIUtils::GetLeftTimeString(TimeSpan left) {
  return left.days() <= 0 ? Localize("ui_leftHours", left.hours()) : Localize("ui_leftDays", left.days());
}

void EventIconButton::OnCreated() {
  Box({Decorations::Rocking(Icon({}, 132).At(Anchor::Top, 0, -76).Pivot(Anchor::Center), 4, 2.6f)
           .Bind(_iconImage)
           .Hidden(),
       Icon({}, 56).At(Anchor::TopRight).Bind(_statusImage).Hidden(),
       Label("", Theme::SmallestText)
           .Outlined()
           .OneLine()
           .Size(Size.x, 44)
           .At(Anchor::Bottom, 0, 50)
           .Bind(_labelText),
       hud::Tag().At(Anchor::Bottom).Bind(_leftDayText).Bind(_leftDayPlate).Hidden()})
      .Size(Size.x, Size.y)
      .Tappable(node().name)
      .OnClick([this] { OnButtonClicked(); })
      .Become(node());
}

void EventIconButton::Setup(const EventIconData& data, Clicked onClicked) {
  // Stored before the lookups, because ShowOffer() takes the status from _data.
  _data = data;
  _onClicked = std::move(onClicked);
  const DefineManager& defines = Defines();
  if (data.type == EventIconType::Event) {
    // The picture and the end both come from the event held now; data.eventId is not consulted.
    if (const auto* event = HeldEvent::info())
      ShowOffer(event->eventIconSpriteKey, "event", EndOf(HeldEvent::holdInfo()));
  } else if (data.type == EventIconType::Pack) {
    if (const auto* pack = defines.iapShopItemTable.Find(data.shopId))
      ShowOffer(pack->eventIconSprite, "pack", EndOf(RunningSale(data.shopId)));
  } else if (data.type == EventIconType::Fortune) {
    // A permanent set passes a null schedule, so it shows no time left even if a row for it is
    // running.
    if (const auto* set = defines.fortune.fortuneTable.Find(data.fortuneSetId))
      ShowOffer(set->eventIconSprite, "fortune",
                EndOf(set->isPermanent ? nullptr : RunningSchedule(data.fortuneSetId)));
  }
}

void EventIconButton::ShowOffer(Sprite icon, std::string_view labelKey, std::optional<DateTime> end) {
  const Sprite status = StatusPicture(_data.status);
  _iconImage->sprite = std::move(icon);
  _iconImage->node().SetActive(true);
  _statusImage->sprite = status;
  _statusImage->node().SetActive(static_cast<bool>(status));
  _labelText->SetText(Localize(labelKey));
  _leftDayPlate->node().SetActive(end.has_value());
  if (end) ShowTimeLeft(*end - ServerClock::Now());
}

void EventIconButton::ShowTimeLeft(TimeSpan left) {
  _leftDayText->SetText(UIUtils::GetLeftTimeString(left));
  // Zero is tested first, since it would also pass as closing: 0 days are pink, 1 to 6 sun, 7 and
  // more paper.
  _leftDayPlate->SetColor(left.days() <= 0             ? Theme::Pink
                          : left.days() <= ClosingDays ? Theme::Sun
                                                       : Theme::Paper);
}

void EventIconButton::OnButtonClicked() {
  if (_onClicked) _onClicked(_data);
}
