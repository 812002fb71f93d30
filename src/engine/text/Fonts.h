#pragma once

#include <cstdint>
#include <string_view>

class FontFace;

enum class FontWeight : std::uint8_t { Bold, ExtraBold };

enum class TextLanguage : std::uint8_t { English, Japanese, Korean, Chinese };

/// The game's typefaces. Each is opened when a text first needs it.
class Fonts {
public:
  /// "en", "ja", "ko" or "zh-cn": picks the shapes of Han characters and the rules for breaking lines.
  static void SetLanguage(std::string_view code);
  static TextLanguage language();

  static bool CanDraw(char32_t character);
  static bool CanDraw(std::string_view utf8);

  /// The face that draws a character in the current language; the main face when none does.
  static FontFace& FaceFor(char32_t character, FontWeight weight);
};
