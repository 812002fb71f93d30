#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Collects the links that opened the game, until the event notice has a use for them.
class DynamicLinkReceiver : public Component {
public:
  enum class LinkType { None, Event };

  /// One link as it was received.
  struct LinkEvent {
    std::string originalUrl;
    LinkType linkType = LinkType::None;

    static LinkEvent Parse(std::string url);
  };

  /// In the order of arrival.
  std::vector<LinkEvent> links;

  void Setup();
  void OnDynamicLink(const std::string& url);
  void RemoveEventLinkEvents();

private:
  Connection _subscription;
};
