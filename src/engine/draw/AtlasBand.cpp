#include "engine/draw/Atlas.h"

#include <algorithm>

#include "engine/draw/AtlasParts.h"
#include "engine/text/FontFace.h"

// The atlas's share of a picture drawn once in bands of rows, such as a photo without a window (see
// `Atlas::BeginBand`): the slices of its pictures and letters.

using namespace atlas_parts;

namespace {

/// Rows kept beyond what a band samples, for smooth sampling and texels snapped to whole ones.
constexpr int SliceMargin = 2;
/// A picture read at another size than it is kept is resized whole, as `LoadLevel` does, up to so many pixels
/// read; a larger one is resized a few rows at a time, which may differ from the whole by a shade.
constexpr int WholeResizePixels = 64 * 1024;
/// The rows of a picture halved in whole steps that are read and resized at a time, counted as kept.
constexpr int BlockKeptRows = 8;

}  // namespace

const Atlas::Patch& Atlas::LetterSlice(FontFace& face, unsigned glyph, int size, int outline, int shift,
                                       float top, float bottom) {
  static const Patch none;
  // `Letter` has measured it.
  const auto measured = _letters.find(LetterKey(face, glyph, size, outline, shift));
  const int height = measured == _letters.end() ? 0 : int(std::lround(measured->second.patch.box.height()));
  if (height <= 0 || !(top <= bottom)) return none;
  const auto row = [&](float share) { return std::clamp(share * float(height), 0.0f, float(height)); };
  const int first = std::clamp(int(std::floor(row(top))) - SliceMargin, 0, height - 1);
  const int last = std::clamp(int(std::ceil(row(bottom))) + SliceMargin, first + 1, height);
  const std::uint64_t key =
      LetterKey(face, glyph, size, outline, shift) ^ std::uint64_t(first) << 20 ^ std::uint64_t(last) << 40;
  const auto [entry, isNew] = _letterSlices.try_emplace(key);
  Stored& stored = entry->second;
  if (isNew) {
    const GlyphBitmap drawn = face.Rasterize(glyph, float(size) / 4, float(outline) / 4, float(shift) / 4);
    const Bitmap pixels = WithRim(drawn.pixels, ClearWhite);
    stored = Store(pixels.Cropped(0, first, pixels.width(), last - first), 0, Use::Everyday);
    if (stored.patch.page >= 0) {
      const Page& page = _pages[stored.patch.page];
      const Vec2 pageSize(page.width, page.height);
      stored.patch.uv = Vec2(stored.place.x, stored.place.y - first) / pageSize;
      stored.patch.uvSize = Vec2(pixels.width(), height) / pageSize;
    }
  }
  return Show(stored);
}

void Atlas::BeginBand(bool mayGrow) {
  _isBanded = true;
  _isBandFull = false;
  _mayGrowBand = mayGrow;
  EmptyBand();
  BeginRepaint();
}

void Atlas::EmptyBand() {
  for (Page& page : _pages) {
    if (page.use == Use::Everyday && page.isGrown) FreePage(page);
  }
  Clear(Use::Everyday);
  _slices.clear();
  _letterSlices.clear();
  _bandPieces = 0;
  _mustEmptyBand = false;
}

const Atlas::Patch& Atlas::Slice(const Sprite& sprite, bool silhouette, int level, const Rect& sampled) {
  static const Patch none;
  level = std::min(level, 0);
  const std::uint64_t picture = PictureKey(sprite, silhouette, level);
  auto sizes = _levelSizes.find(picture);
  if (sizes == _levelSizes.end()) sizes = _levelSizes.emplace(picture, SizeAt(sprite, level)).first;
  const LevelSize size = sizes->second;
  if (size.kept.y <= 0 || !(sampled.min.y <= sampled.max.y) || !(sampled.min.x <= sampled.max.x)) return none;
  // In rows or columns of the picture with its rim, whose first repeats the picture's.
  const auto span = [](float from, float to, int length) {
    const auto at = [&](float share) { return std::clamp(share * float(length), -1.0f, float(length + 1)); };
    const int first = std::clamp(int(std::floor(at(from))) + 1 - SliceMargin, 0, length + 1);
    return std::pair(first, std::clamp(int(std::ceil(at(to))) + 1 + SliceMargin, first + 1, length + 2));
  };
  const auto [first, last] = span(sampled.min.y, sampled.max.y, size.kept.y);
  const auto [left, right] = span(sampled.min.x, sampled.max.x, size.kept.x);
  const auto [entry, isNew] = _slices.try_emplace(SliceKey{picture, first, last, left, right});
  Stored& stored = entry->second;
  if (isNew) {
    stored = Store(LoadSlice(sprite, silhouette, level, size, first, last, left, right), 0, Use::Everyday);
    if (stored.patch.page >= 0) {
      const Page& page = _pages[stored.patch.page];
      const Vec2 pageSize(page.width, page.height);
      stored.patch.uv = Vec2(stored.place.x + 1 - left, stored.place.y + 1 - first) / pageSize;
      stored.patch.uvSize = Vec2(size.kept) / pageSize;
      // The patch spans the whole picture, of which only the slice is there.
      stored.patch.isOpaque = false;
    }
  }
  return Show(stored);
}

Atlas::LevelSize Atlas::SizeAt(const Sprite& sprite, int level) const {
  const float zoom = std::ldexp(_baseScale, level);
  LevelSize size;
  sprite.LoadRows(zoom, 0, 0, size.read);
  if (size.read.x <= 0 || size.read.y <= 0) return {};
  // As `LoadLevel` sizes it.
  const Vec2 largest = glm::min(Vec2(size.read), Vec2(PageSize - 8));
  size.kept = glm::ivec2(glm::clamp(glm::round(sprite.size() * zoom), Vec2(1), largest));
  return size;
}

Bitmap Atlas::LoadSlice(const Sprite& sprite, bool silhouette, int level, LevelSize size, int first, int last,
                        int left, int right) const {
  const float zoom = std::ldexp(_baseScale, level);
  const glm::ivec2 kept = size.kept;
  // The picture's rows that the slice shows or repeats at its rim, and one more each way, which bleeding
  // their colour into transparent pixels looks at.
  const int top = std::clamp(first - 1, 0, kept.y - 1), bottom = std::clamp(last - 1, top + 1, kept.y);
  const int from = std::max(top - 1, 0), to = std::min(bottom + 1, kept.y);
  glm::ivec2 read;
  Bitmap rows;
  if (size.read == kept) {
    rows = sprite.LoadRows(zoom, from, to - from, read);
    if (silhouette) {
      for (Pixel& pixel : rows.pixels()) pixel = {255, 255, 255, pixel.a};
    }
  } else if (size.read.x * size.read.y <= WholeResizePixels) {
    // As `LoadLevel` has it, with the rows that are not needed dropped.
    Bitmap whole = sprite.LoadRows(zoom, 0, size.read.y, read);
    if (silhouette) {
      for (Pixel& pixel : whole.pixels()) pixel = {255, 255, 255, pixel.a};
    }
    whole.Resize(kept.x, kept.y);
    if (whole.width() == kept.x && whole.height() == kept.y) rows = whole.Cropped(0, from, kept.x, to - from);
  } else {
    // A few rows more than these, resized as the whole would be, near enough.
    const float ratio = float(size.read.y) / float(kept.y);
    const int pad = int(std::ceil(ratio)) + 1;
    int readFrom = std::max(int(std::floor(float(from) * ratio)) - pad, 0);
    int readTo = std::min(int(std::ceil(float(to) * ratio)) + pad, size.read.y);
    // Halved once or more, whole steps of rows resize as the whole picture does: so a block of them at a
    // time, read in one pass, and only the block is held beside the kept rows.
    if (const int step = size.read.y / kept.y; step * kept.y == size.read.y) {
      readFrom -= readFrom % step;
      readTo = std::min((readTo + step - 1) / step * step, size.read.y);
      rows = Bitmap(kept.x, to - from);
      int filledFrom = to, filledTo = from;
      sprite.LoadRows(zoom, readFrom, readTo - readFrom, step * BlockKeptRows, read,
                      [&](Bitmap& block, int at) {
                        if (silhouette) {
                          for (Pixel& pixel : block.pixels()) pixel = {255, 255, 255, pixel.a};
                        }
                        block.Resize(kept.x, block.height() / step);
                        if (block.width() != kept.x) return;
                        for (int y = 0; y < block.height(); ++y) {
                          const int row = at / step + y;
                          if (row < from || row >= to) continue;
                          std::copy_n(&block.at(0, y), kept.x, &rows.at(0, row - from));
                          filledFrom = std::min(filledFrom, row);
                          filledTo = std::max(filledTo, row + 1);
                        }
                      });
      if (filledFrom >= filledTo) return {};
      // Rows past the picture's repeat its edge.
      for (int y = from; y < to; ++y) {
        if (y >= filledFrom && y < filledTo) continue;
        std::copy_n(&rows.at(0, std::clamp(y, filledFrom, filledTo - 1) - from), kept.x,
                    &rows.at(0, y - from));
      }
    } else {
      Bitmap chunk = sprite.LoadRows(zoom, readFrom, readTo - readFrom, read);
      if (chunk.empty()) return {};
      if (silhouette) {
        for (Pixel& pixel : chunk.pixels()) pixel = {255, 255, 255, pixel.a};
      }
      const int chunkRows = std::max(int(std::lround(float(chunk.height()) / ratio)), 1);
      chunk.Resize(kept.x, chunkRows);
      const int offset = int(std::lround(float(readFrom) / ratio));
      rows = Bitmap(kept.x, to - from);
      for (int y = from; y < to; ++y) {
        std::copy_n(&chunk.at(0, std::clamp(y - offset, 0, chunkRows - 1)), kept.x, &rows.at(0, y - from));
      }
    }
  }
  if (rows.empty() || rows.width() != kept.x || rows.height() != to - from) return {};
  rows.BleedEdges();
  // The rim repeats the edge, as `WithRepeatedEdge` has it.
  Bitmap slice(right - left, last - first);
  for (int y = first; y < last; ++y) {
    const Pixel* source = &rows.at(0, std::clamp(y - 1, 0, kept.y - 1) - from);
    Pixel* into = &slice.at(0, y - first);
    for (int x = left; x < right; ++x) *into++ = source[std::clamp(x - 1, 0, kept.x - 1)];
  }
  return slice;
}
