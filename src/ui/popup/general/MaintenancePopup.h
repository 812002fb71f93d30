#pragma once

#include "engine/base/DateTime.h"
#include "ui/popup/PopUpWindowBase.h"

/// Says that the service is closed, why, and until when.
class MaintenancePopup : public PopUpWindowBase {
public:
  /// An unknown end and a blank message are left out.
  void Setup(std::optional<DateTime> endTime, std::string_view message);

  void OnCreated() override;

private:
  Handle<UIText> _endTimeText, _messageText;
  Handle<Node> _endTimeRow;
};
