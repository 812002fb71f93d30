#pragma once

#include "engine/base/DateTime.h"
#include "engine/kit/Kit.h"

enum class EventIconType { None, Event, Fortune, Pack };
enum class EventIconStatusType { None, New, Reprint, NewItems, NewCharas };

/// What one icon of the event area stands for. The ids that do not apply are -1.
struct EventIconData {
  int eventIconId = 0;
  EventIconType type{};
  EventIconStatusType status{};
  int eventId = -1, fortuneSetId = -1, shopId = -1;
};

namespace UIUtils {

/// In whole days, or in hours on the last one.
std::string GetLeftTimeString(TimeSpan left);

}  // namespace UIUtils

/// An event, fortune set or pack on offer, with the time it had left when the room was built.
class EventIconButton : public Component {
public:
  using Clicked = std::function<void(const EventIconData&)>;

  static constexpr Vec2 Size{170, 230};

  void Setup(const EventIconData& data, Clicked onClicked);
  void OnButtonClicked();
  const EventIconData& Data() const { return _data; }

  void OnCreated() override;

private:
  void ShowOffer(Sprite icon, std::string_view labelKey, std::optional<DateTime> end);
  void ShowTimeLeft(TimeSpan left);

  EventIconData _data;
  Clicked _onClicked;
  Handle<UIImage> _iconImage, _statusImage;
  Handle<UIText> _labelText, _leftDayText;
  Handle<Plate> _leftDayPlate;
};
