#pragma once

#include "core/types/ServerClock.h"
#include "room/RoomTest.h"
#include "ui/canvas/UICanvas.h"

/// The room with its interface, and ways to read what that shows.
class HudTest : public RoomTest {
protected:
  /// The visible texts on and below a node, joined by "|".
  static std::string TextsOf(const Node& node) {
    std::string all;
    for (const Handle<UIText>& text : node.GetAllInChildren<UIText>()) {
      if (!text->node().isActiveInHierarchy() || text->text().empty()) continue;
      all += (all.empty() ? "" : "|") + text->plainText();
    }
    return all;
  }

  static bool Shows(const Node& node, const Sprite& picture) {
    return std::ranges::any_of(node.GetAllInChildren<UIImage>(), [&](const Handle<UIImage>& image) {
      return image->node().isActiveInHierarchy() && Sprite(image->sprite) == picture;
    });
  }

  UICanvas& ui = *main.ui;
  TopHeaderUI& header = *ui.header;
};

/// A server whose time is the device's.
struct LocalServerClock : ServerClock {
  bool HasServerTime() const override { return true; }
  DateTime ServerTime() const override { return Clock::Now(); }
};
