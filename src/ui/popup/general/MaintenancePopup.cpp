/*
 * Builds a window with a place for the message and for the end time, and lets Setup hide what it
 * has no value for.
 */
#include "ui/popup/general/MaintenancePopup.h"

#include "core/tables/Dates.h"
#include "core/text/Localize.h"

void MaintenancePopup::OnCreated() {
  using namespace kit;
  const Widget end = Column({Note(Localize("maintenance_until")), Label().Heavy().Bind(_endTimeText)});
  Window("maintenance", {Icon("chara/03_snail", 260), Body().Bind(_messageText),
                         end.Spacing(4).Padding(20).Backed().Bind(_endTimeRow), OkButton(Localize("retry"))})
      .Become(node());
  SetHeader(Localize("maintenance_header"));
}

void MaintenancePopup::Setup(std::optional<DateTime> endTime, std::string_view message) {
  // Hides the whole row, so the caption does not stand there without a time.
  _endTimeRow->SetActive(endTime.has_value());
  if (endTime) _endTimeText->SetText(endTime->ToString("yyyy/MM/dd HH:mm"));
  _messageText->node().SetActive(!IsBlank(message));
  _messageText->SetText(message);
}
