/*
 * Chooses the typeface for each character from the current language, which is one value shared by
 * the whole program. FaceFor weighs the main face of the asked weight against one regional face,
 * in an order that PrefersRegionalFace decides, and both CanDraw overloads rest on that choice. A
 * new language affects only later lookups.
 */
#include "engine/text/Fonts.h"

#include <algorithm>

#include "engine/base/Utf.h"
#include "engine/text/FontFace.h"

namespace {

TextLanguage currentLanguage = TextLanguage::English;

FontFace& MainFace(FontWeight weight) {
  static FontFace faces[] = {FontFace({"M PLUS 2:bold", "mplus/Mplus2-Bold.otf", 0}),
                             FontFace({"M PLUS 2:extrabold", "mplus/Mplus2-ExtraBold.otf", 0})};
  return faces[int(weight)];
}

FontFace& RegionalFace() {
  // All three name the same file and differ by the index of the face inside it. Constructing them
  // opens nothing, since FontFace loads on first use.
  static FontFace japanese({"Noto Sans CJK JP:bold", "noto/NotoSansCJK-Bold.ttc", 0});
  static FontFace korean({"Noto Sans CJK KR:bold", "noto/NotoSansCJK-Bold.ttc", 1});
  static FontFace chinese({"Noto Sans CJK TC:bold", "noto/NotoSansCJK-Bold.ttc", 3});
  if (currentLanguage == TextLanguage::Korean) return korean;
  return currentLanguage == TextLanguage::Chinese ? chinese : japanese;
}

/// The main face has Japanese shapes and only some of the Han characters, so it would look patchy here.
bool PrefersRegionalFace(char32_t character) {
  const bool isWide = character >= 0x2E80;
  if (currentLanguage == TextLanguage::Korean) return isWide;
  return currentLanguage == TextLanguage::Chinese && (isWide || character == U'…' || character == U'—');
}

}  // namespace

void Fonts::SetLanguage(std::string_view code) {
  currentLanguage = code.starts_with("ja")   ? TextLanguage::Japanese
                    : code.starts_with("ko") ? TextLanguage::Korean
                    : code.starts_with("zh") ? TextLanguage::Chinese
                                             : TextLanguage::English;
}

TextLanguage Fonts::language() {
  return currentLanguage;
}

bool Fonts::CanDraw(char32_t character) {
  return character >= U' ' && FaceFor(character, FontWeight::Bold).Has(character);
}

bool Fonts::CanDraw(std::string_view utf8) {
  return std::ranges::all_of(Utf::Decode(utf8), [](char32_t character) { return CanDraw(character); });
}

FontFace& Fonts::FaceFor(char32_t character, FontWeight weight) {
  FontFace& main = MainFace(weight);
  if (!PrefersRegionalFace(character) && main.Has(character)) return main;
  // The main face comes back even when it lacks the character, so callers get a face in any case;
  // CanDraw asks Has again for that reason.
  return RegionalFace().Has(character) ? RegionalFace() : main;
}
