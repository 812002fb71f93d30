#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Gives the text of a key in the player's language.
using TextLookup = std::function<std::string(std::string_view key)>;

struct DesktopOptions {
  /// Empty for the service inside the game.
  std::string serverUrl;
  /// The link that the game was opened with, if any.
  std::string deepLink;
  /// The canvas order of the banner ad; the other stand-ins cover everything.
  int bannerOrder = 0;
  /// Whether the embedded service starts with the content's neighbours.
  bool neighbours = true;
  TextLookup text = [](std::string_view key) { return std::string(key); };
};

/// Connects to the service and adds a stand-in for every phone service that Root() does not have yet.
/// Call it once the data folder and the clock are chosen. Throws std::invalid_argument for a bad address.
void StartDesktop(const DesktopOptions& options);

/// Makes the next call of that kind fail, for tests and play scripts. Either a service operation with an
/// error's name ("login", "Timeout"), or "ad/Reward", "ad/Interstitial", "ad/Banner" or "ad/AppOpen" with
/// "NoFill", "NoAnswer", "ShowFailed" or "Canceled"; or "store" with a reason of the test store's. Throws
/// std::invalid_argument for anything else.
void FailNext(const std::string& operation, const std::string& code);

}  // namespace platform
