#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/draw/Bitmap.h"

class FontFace;

/// The glyph that stands for one character, measured in ems from the pen, y up.
struct GlyphShape {
  /// Faces last as long as the program. None for a character that draws nothing.
  FontFace* face = nullptr;
  std::uint32_t index = 0;
  float advance = 0;
  Vec2 offset{0};
  Vec2 inkMin{0}, inkMax{0};
};

/// A glyph as white pixels, and where their top left lies from the pen, y up.
struct GlyphBitmap {
  Bitmap pixels;
  int left = 0, top = 0;
};

/// One typeface. A missing or corrupt font file is logged once and draws nothing.
class FontFace {
public:
  struct Source {
    /// A fontconfig pattern, asked only when the font is not in its usual file.
    const char* pattern;
    const char* usualFile;
    int usualIndex;
  };

  explicit FontFace(Source source);
  ~FontFace();

  int id() const { return _id; }
  bool Has(char32_t character);
  /// Fills in one kerned shape for each character.
  void Shape(std::u32string_view characters, std::span<GlyphShape> shapes);
  /// All in pixels: the em's size, how far to grow the outline, and a shift to the right of less than one.
  GlyphBitmap Rasterize(std::uint32_t glyph, float size, float outline, float shift);

private:
  struct Loaded;

  Loaded& loaded();

  Source _source;
  int _id;
  std::unique_ptr<Loaded> _loaded;
};
