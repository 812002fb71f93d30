#pragma once

#include "core/util/WAM.h"
#include "room/furniture/Furniture.h"

/// A television. A tap switches it on, to a channel drawn by weight, or off again.
class FurnitureTV : public Furniture {
public:
  using Furniture::Furniture;

  bool isOn() const { return _currentChannelIndex >= 0; }
  /// -1 while it is off.
  int currentChannelIndex() const { return _currentChannelIndex; }

  void OnCreated() override;
  /// It leaves the tap to a character under the finger too.
  bool OnTapped(Main& main) override;

private:
  const TelevisionData& settings() const { return *model().television; }
  Node& channel(int index) const { return *root->Find(settings().channels.at(index)); }
  void SwitchOn(int index);
  void SwitchOff();

  std::optional<WAM> _wam;
  Tween _switching;
  int _currentChannelIndex = -1;
};
