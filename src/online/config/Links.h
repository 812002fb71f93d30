#pragma once

#include <string>
#include <string_view>

/// Pages outside the game, opened in the browser. Nothing learns whether a form was sent.
namespace Links {

std::string GetStoreUrl();
void OpenStoreUrl();
/// The support form, filled in with what is known of the device. Without an address it opens nothing.
void OpenFormURL(std::string_view userId, std::string_view programMessage = "");
void OpenQuestionnaireFromURL(std::string_view userId);

}  // namespace Links
