#pragma once

#include "engine/kit/Kit.h"

/// One switch of the settings, with its picture and its name.
class ConfigUpperRow : public Component {
public:
  /// The player flipped it.
  std::function<void(bool)> onToggled;

  ConfigUpperRow(std::string switchName, Sprite icon, std::string header);

  /// Without calling `onToggled`.
  void UpdateUI(bool isOn);

  void OnCreated() override;

private:
  void OnToggle(bool isOn);
  void SetOnOffUI(bool isOn);

  std::string _switchName;
  Sprite _icon;
  std::string _header;
  Handle<UIToggle> _toggle;
  Handle<Node> _on, _off;
};
