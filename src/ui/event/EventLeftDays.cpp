/*
 * Works out how long the held event has left and puts it on a given text and clock. The text comes
 * from UIUtils::GetLeftTimeString(), which changes to hours at the same point where SpriteFor()
 * changes to the final clock.
 */
#include "ui/event/EventLeftDays.h"

#include "core/defines/HeldEvent.h"
#include "core/types/ServerClock.h"
#include "ui/event/EventIconButton.h"

using namespace kit;

namespace EventLeftDays {

TimeSpan OfHeldEvent() {
  const EventHoldInfo* schedule = HeldEvent::holdInfo();
  return schedule ? schedule->EndDate() - ServerClock::Now() : TimeSpan();
}

Sprite SpriteFor(TimeSpan left) {
  const int days = left.days();
  // Seven whole days still show the ordinary clock, 6 down to 1 the close one.
  if (days > 6) return authored;
  return days <= 0 ? final : close;
}

void Show(UIText& text, UIImage& image, TimeSpan left) {
  text.SetText(UIUtils::GetLeftTimeString(left));
  image.sprite = SpriteFor(left);
}

// Title and time start out empty; the caller fills them through the handles bound here.
Widget TitleRibbon(Handle<UIText>& title, Handle<UIImage>& image, Handle<UIText>& text) {
  return Column({Label("", Theme::TitleText).Heavy().OneLine().TextColor(Theme::White).Bind(title),
                 Row({Image(authored).Size(56, 56).Bind(image),
                      Label("", Theme::BodyText).Heavy().OneLine().Bind(text)})
                     .Spacing(8)
                     .Padding(24, 6)
                     .Plated(Theme::Paper, Theme::Round)
                     .Hug()})
      .Spacing(10)
      .Padding(48, 20)
      .Plated(Theme::DeepPink, Theme::Corner, Theme::Lip)
      .Hug();
}

}  // namespace EventLeftDays
