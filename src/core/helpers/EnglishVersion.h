/*
 * Holds two fixed id lists as compile-time arrays whose sizes are written out and must change with
 * their contents.
 */
#pragma once

#include <array>
#include <string_view>

namespace Vorlapet::Debugs {

/// The words and characters to go through when checking the English texts.
struct EnglishVersion {
  // Hundreds 1 to 4, tens 0 to 2 and units 1 to 8 give 96 ids; 901 to 904 make 100. With too few
  // values the array would silently end in zeros.
  static constexpr std::array<int, 100> VorlaIds{
      101, 102, 103, 104, 105, 106, 107, 108, 111, 112, 113, 114, 115, 116, 117, 118, 121, 122, 123, 124,
      125, 126, 127, 128, 201, 202, 203, 204, 205, 206, 207, 208, 211, 212, 213, 214, 215, 216, 217, 218,
      221, 222, 223, 224, 225, 226, 227, 228, 301, 302, 303, 304, 305, 306, 307, 308, 311, 312, 313, 314,
      315, 316, 317, 318, 321, 322, 323, 324, 325, 326, 327, 328, 401, 402, 403, 404, 405, 406, 407, 408,
      411, 412, 413, 414, 415, 416, 417, 418, 421, 422, 423, 424, 425, 426, 427, 428, 901, 902, 903, 904};
  // Not a regular grid: 02 has an LD but no D, so the ids cannot be generated from their parts.
  static constexpr std::array<std::string_view, 33> CharaIds{
      "01_L",  "02_L",  "02_LD", "02_M",  "02_YC", "02_Y",  "02_C",  "03_L",  "03_D",  "03_M",  "03_Y",
      "03_C",  "03_LY", "03_DC", "04_L",  "04_D",  "04_M",  "04_Y",  "04_C",  "04_LY", "04_DC", "04_MC",
      "05_LL", "05_DD", "05_MM", "05_YY", "05_CC", "05_LD", "05_LM", "05_LY", "05_LC", "05_DM", "05_DY"};
};

}  // namespace Vorlapet::Debugs
