/*
 * Builds one settings row: an icon, a header, a switch and two notes, of which the one for the
 * current state is shown. A flip by the player and a call of UpdateUI both end in SetOnOffUI, but
 * the flip alone goes on to onToggled.
 */
#include "online/config/ConfigUpperRow.h"

#include "core/text/Localize.h"

ConfigUpperRow::ConfigUpperRow(std::string switchName, Sprite icon, std::string header)
    : _switchName(std::move(switchName)), _icon(std::move(icon)), _header(std::move(header)) {}

void ConfigUpperRow::OnCreated() {
  using namespace kit;
  Row({Icon(_icon), Label(_header, 38).Left().Grow(), Note(Localize("config_on")).Bind(_on),
       Note(Localize("config_off")).Bind(_off),
       Switch(_switchName).Bind(_toggle).OnToggle([this](bool isOn) { OnToggle(isOn); })})
      .Spacing(20)
      .Become(node());
}

void ConfigUpperRow::UpdateUI(bool isOn) {
  // The handles are bound in OnCreated, so this must come after it. The silent set skips OnToggle,
  // which is why the notes are switched separately.
  _toggle->SetOnWithoutEvent(isOn);
  SetOnOffUI(isOn);
}

void ConfigUpperRow::OnToggle(bool isOn) {
  SetOnOffUI(isOn);
  if (onToggled) onToggled(isOn);
}

void ConfigUpperRow::SetOnOffUI(bool isOn) {
  _on->SetActive(isOn);
  _off->SetActive(!isOn);
}
