#pragma once

#include <cstdint>

#include "engine/draw/Atlas.h"
#include "engine/text/FontFace.h"

/// What the atlas's own files share: the keys of what it keeps, its rims, and a band's letters. Only they
/// include this.
namespace atlas_parts {

constexpr Pixel ClearWhite{255, 255, 255, 0};
/// In a band, a letter with more rows than this is kept as a slice too.
constexpr int BandLetterRows = 24;

inline std::uint64_t PictureKey(const Sprite& sprite, bool silhouette, int level) {
  return std::uint64_t{sprite.id()} << 8 | std::uint64_t(level - Atlas::LowestLevel) << 1 |
         std::uint64_t{silhouette};
}

inline std::uint64_t LetterKey(FontFace& face, unsigned glyph, int size, int outline, int shift) {
  return std::uint64_t(face.id()) << 56 | std::uint64_t{glyph} << 32 | std::uint64_t(size) << 16 |
         std::uint64_t(outline) << 2 | std::uint64_t(shift);
}

/// Adds a rim of one pixel, so that smooth sampling never reaches a neighbour in the page.
inline Bitmap WithRim(const Bitmap& pixels, Pixel rim) {
  Bitmap result(pixels.width() + 2, pixels.height() + 2, rim);
  for (int y = 0; y < pixels.height(); ++y) {
    std::copy_n(&pixels.pixels()[y * pixels.width()], pixels.width(), &result.at(1, y + 1));
  }
  return result;
}

}  // namespace atlas_parts
