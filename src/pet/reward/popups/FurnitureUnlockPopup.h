/*
 * Setup fills the node that OnCreated places in the dialog, so creation comes first.
 */
#pragma once

#include "pet/reward/popups/PrizePopup.h"

struct FurnitureInfo;

/// Announces newly unlocked furniture.
class FurnitureUnlockPopup : public PrizePopup {
public:
  void Setup(const std::vector<const FurnitureInfo*>& furniture);

  void OnCreated() override;

private:
  Handle<Node> _display;
};
