#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/files/FileSystem.h"
#include "platform/Platform.h"

namespace platform {

VORLAPET_ENUM(ShareResult, Unknown, Cancelled, Done)

struct ShareItems {
  std::optional<std::string> text;
  /// A picture's bytes, or empty; and the file they were read from.
  std::string png;
  Path pngFile;
};

/// Hands a text or a picture to other apps.
class ShareSheet : public Component {
public:
  /// As it closes the game regains focus: every component hears OnAppPause(true), then OnAppPause(false).
  virtual void Show(ShareItems items, std::function<void(ShareResult)> onClosed) = 0;
};

/// The store's request for a rating. Whether it asks the player is up to the store.
class StoreReview : public Component {
public:
  virtual void Request() = 0;
};

/// The system's question whether ads may track the player.
class TrackingConsent : public Component {
public:
  virtual void Request(std::function<void(bool isGiven)> onAnswer) = 0;
};

/// Links that open the game.
class DeepLinks : public Component {
public:
  /// The listener also hears the links that came before it subscribed.
  virtual Connection Subscribe(std::function<void(const std::string& url)> onLink) = 0;
};

}  // namespace platform
