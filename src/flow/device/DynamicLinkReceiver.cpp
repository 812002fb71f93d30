/*
 * Subscribes to the platform's deep links, sorts each URL by what follows its last slash, and
 * keeps it until event links are removed.
 */
#include "flow/device/DynamicLinkReceiver.h"

#include "engine/base/Log.h"
#include "platform/Device.h"

DynamicLinkReceiver::LinkEvent DynamicLinkReceiver::LinkEvent::Parse(std::string url) {
  // Without a slash, npos + 1 wraps to 0 and the whole text is compared.
  const bool isEvent = url.substr(url.rfind('/') + 1) == "eventingame";
  return {std::move(url), isEvent ? LinkType::Event : LinkType::None};
}

void DynamicLinkReceiver::Setup() {
  links.clear();
  _subscription =
      platform::Get<platform::DeepLinks>().Subscribe([this](const std::string& url) { OnDynamicLink(url); });
}

void DynamicLinkReceiver::OnDynamicLink(const std::string& url) {
  Log::Info("Received dynamic link {}", url);
  links.push_back(LinkEvent::Parse(url));
}

void DynamicLinkReceiver::RemoveEventLinkEvents() {
  std::erase_if(links, [](const LinkEvent& link) { return link.linkType == LinkType::Event; });
}
