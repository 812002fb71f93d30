#pragma once

#include "store/ads/AdBase.h"

class Node;

/// The strip at the bottom of the screen. It shows from the moment it has loaded until it is destroyed.
class BannerAdBase : public ReportingAd {
public:
  static constexpr float MinHeight = 150;
  static constexpr float MaxHeight = 400;

  /// How much of that canvas to keep clear, in its units.
  virtual float GetHeightInCanvas(const Node& canvas) const = 0;
};
