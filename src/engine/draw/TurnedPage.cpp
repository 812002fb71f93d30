#include "engine/draw/TurnedPage.h"

#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "engine/base/Math.h"

namespace {

/// In pixels. Anything larger stays with the renderer's own triangles, which cost less per pixel.
constexpr int LargestPicture = 200'000;

Vec2 At(const SDL_FPoint& point) {
  return {point.x, point.y};
}

bool IsSameColor(const SDL_Color& one, const SDL_Color& other) {
  return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
}

/// How far apart along a row its texels are asked for ahead, fewer than the 16 of a cache line so that none
/// is passed over, and how many rows ahead of the one sampled.
constexpr int TexelsALine = 12;
constexpr float RowsAhead = 2;
/// A picture shrunk further stays with the triangles, and the steps here stay within 16.16.
constexpr float MostTexelsAPixel = 64;
constexpr Uint32 AlphaMask = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 0x000000FF : 0xFF000000;
constexpr Uint32 White = 0xFFFFFFFF;

/// Both halves of a pixel's channels, each in 16 bits, mixed at a weight out of 256.
Uint32 Mix(Uint32 one, Uint32 other, Uint32 weight) {
  const Uint32 redBlue = ((one & 0x00FF00FF) * (256 - weight) + (other & 0x00FF00FF) * weight) >> 8;
  const Uint32 greenAlpha = ((one >> 8) & 0x00FF00FF) * (256 - weight) + ((other >> 8) & 0x00FF00FF) * weight;
  return (redBlue & 0x00FF00FF) | (greenAlpha & 0xFF00FF00);
}

Uint32 Tinted(Uint32 pixel, Uint32 tint) {
  Uint32 result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const Uint32 channel = ((pixel >> shift) & 0xFF) * ((tint >> shift) & 0xFF);
    result |= ((channel + 255) >> 8) << shift;
  }
  return result;
}

/// A texture's pixels, read in place.
struct Texels {
  const Uint8* pixels;
  int pitch, width, height;

  /// Smooth sampling at a point in texels, 16.16 and already half a texel back. The pages bleed colour
  /// into transparent texels, so plain weighing leaves no dark fringe.
  template <bool isAtEdge>
  Uint32 Sample(int u, int v) const {
    int left = u >> 16, top = v >> 16, right = left + 1, bottom = top + 1;
    if constexpr (isAtEdge) {
      left = std::clamp(left, 0, width - 1), right = std::clamp(right, 0, width - 1);
      top = std::clamp(top, 0, height - 1), bottom = std::clamp(bottom, 0, height - 1);
    }
    const auto* upper = reinterpret_cast<const Uint32*>(pixels + top * pitch);
    const auto* lower = reinterpret_cast<const Uint32*>(pixels + bottom * pitch);
    const Uint32 a = upper[left], b = upper[right], c = lower[left], d = lower[right];
    if (((a | b | c | d) & AlphaMask) == 0) return 0;
    const Uint32 down = (v >> 8) & 0xFF;
    return Mix(Mix(a, c, down), Mix(b, d, down), (u >> 8) & 0xFF);
  }

#if defined(__SSE2__) && defined(__x86_64__)
  /// The same, away from the edges, with the channels side by side.
  template <bool isTinted>
  Uint32 SampleInside(int u, int v, __m128i tint) const {
    const Uint8* upper = pixels + (v >> 16) * pitch + (u >> 16) * 4;
    std::uint64_t top = 0, bottom = 0;
    std::memcpy(&top, upper, 8);
    std::memcpy(&bottom, upper + pitch, 8);
    if (((top | bottom) & (std::uint64_t{AlphaMask} << 32 | AlphaMask)) == 0) return 0;
    const __m128i zero = _mm_setzero_si128();
    const int down = (v >> 8) & 0xFF, across = (u >> 8) & 0xFF;
    const __m128i upperTexels = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(top)), zero);
    const __m128i lowerTexels = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(bottom)), zero);
    const __m128i mixed =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upperTexels, _mm_set1_epi16(short(256 - down))),
                                     _mm_mullo_epi16(lowerTexels, _mm_set1_epi16(short(down)))),
                       8);
    // Left texel's channels in the low half, the right one's in the high.
    const __m128i sideways =
        _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - across)), _mm_set1_epi16(short(across)));
    __m128i pixel = _mm_mullo_epi16(mixed, sideways);
    pixel = _mm_srli_epi16(_mm_add_epi16(pixel, _mm_srli_si128(pixel, 8)), 8);
    if constexpr (isTinted) {
      pixel = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pixel, tint), _mm_set1_epi16(255)), 8);
    }
    return Uint32(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, zero)));
  }
#endif

  /// Asks for the texels that a row of `count` pixels will weigh, from `at` on by `step`, in texels, before
  /// it is sampled. The rows of a turned picture cross its texel rows on a slant that the processor does not
  /// foresee, and a frame waited longer for the texels than it spent weighing them.
  void Fetch(Vec2 at, Vec2 step, int count) const {
    const int spacing = std::max(1, int(TexelsALine / std::max(1.0f, std::abs(step.x))));
    for (int x = 0;; x = std::min(x + spacing, count)) {
      const Vec2 texel = glm::clamp(at + float(x) * step, Vec2(0), Vec2(width - 1, height - 1));
      const int row = int(texel.y);
      const Uint8* const upper = pixels + row * pitch + int(texel.x) * 4;
      __builtin_prefetch(upper);
      if (row + 1 < height) __builtin_prefetch(upper + pitch);
      if (x == count) return;
    }
  }

  bool IsInside(int u, int v) const {
    return u >= 0 && v >= 0 && (u >> 16) + 1 < width && (v >> 16) + 1 < height;
  }
};

template <bool isAtEdge, bool isTinted>
void SampleRow(const Texels& from, Uint32* into, int count, int u, int v, int stepU, int stepV, Uint32 tint) {
#if defined(__SSE2__) && defined(__x86_64__)
  if constexpr (!isAtEdge) {
    const __m128i channels = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(tint)), _mm_setzero_si128());
    for (int x = 0; x < count; ++x, u += stepU, v += stepV) {
      into[x] = from.SampleInside<isTinted>(u, v, channels);
    }
    return;
  }
#endif
  for (int x = 0; x < count; ++x, u += stepU, v += stepV) {
    const Uint32 pixel = from.Sample<isAtEdge>(u, v);
    into[x] = isTinted && pixel != 0 ? Tinted(pixel, tint) : pixel;
  }
}

/// Narrows the pixels [first, last) to those whose middles lie in [0, 1), pixel 0 at `start` and each next
/// one `step` further.
void Narrow(float start, float step, float& first, float& last) {
  if (step == 0) {
    if (start < 0 || start >= 1) last = first;
    return;
  }
  const float zero = -start / step, one = (1 - start) / step;
  first = std::max(first, std::ceil(std::min(zero, one)));
  last = std::min(last, std::ceil(std::max(zero, one)));
}

int Fixed(float value) {
  return int(std::lround(value * 65536));
}

}  // namespace

void TurnedPage::Clear() {
  _x = _y = _rowHeight = 0;
  _wasFull = false;
}

void TurnedPage::Release() {
  if (_pixels) SDL_UnlockTexture(_texture.get());
  _pixels = nullptr;
}

std::optional<SDL_Point> TurnedPage::Reserve(int width, int height) {
  if (width > _size.x) return std::nullopt;
  if (_x + width > _size.x) {
    _x = 0;
    _y += std::exchange(_rowHeight, 0);
  }
  if (_y + height > _size.y) {
    _wasFull = true;
    return std::nullopt;
  }
  const SDL_Point corner{_x, _y};
  _x += width;
  _rowHeight = std::max(_rowHeight, height);
  return corner;
}

std::optional<TurnedPage::Corners> TurnedPage::Turn(SDL_Texture* source, const Corners& corners,
                                                    SDL_Rect clip) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  for (const SDL_Vertex& corner : corners) {
    if (!IsSameColor(corner.color, bottomLeft.color)) return std::nullopt;
  }
  const Vec2 origin = At(bottomLeft.position), across = At(bottomRight.position) - origin,
             up = At(topLeft.position) - origin;
  const Vec2 uvOrigin = At(bottomLeft.tex_coord), uvAcross = At(bottomRight.tex_coord) - uvOrigin,
             uvUp = At(topLeft.tex_coord) - uvOrigin;
  // Only a turned and stretched rectangle maps its picture evenly.
  const float determinant = across.x * up.y - across.y * up.x;
  if (std::abs(determinant) < 1 || glm::length(At(topRight.position) - (origin + across + up)) > 0.5f ||
      glm::length(At(topRight.tex_coord) - (uvOrigin + uvAcross + uvUp)) > 1e-4f)
    return std::nullopt;

  Vec2 low = origin, high = origin;
  for (const SDL_Vertex& corner : corners) {
    low = glm::min(low, At(corner.position));
    high = glm::max(high, At(corner.position));
  }
  const int left = std::max(int(std::floor(low.x)), clip.x), top = std::max(int(std::floor(low.y)), clip.y);
  const int right = std::min(int(std::ceil(high.x)), clip.x + clip.w);
  const int bottom = std::min(int(std::ceil(high.y)), clip.y + clip.h);
  const int width = right - left, height = bottom - top;
  if (width <= 0 || height <= 0 || width * height > LargestPicture) return std::nullopt;

  if (!_texture) {
    _texture.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, _size.x, _size.y));
    if (!_texture) return std::nullopt;
    SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
  }
  if (!_pixels) {
    void* pixels = nullptr;
    if (SDL_LockTexture(_texture.get(), nullptr, &pixels, &_pitch) != 0) return std::nullopt;
    _pixels = static_cast<Uint32*>(pixels);
  }
  Texels from{};
  if (SDL_QueryTexture(source, nullptr, nullptr, &from.width, &from.height) != 0) return std::nullopt;
  const Vec2 texels(from.width, from.height);
  // Where each pixel's middle falls in the rectangle (0 to 1 along and up) and in the picture, stepped
  // from pixel to pixel.
  const Vec2 stepX = Vec2(up.y, -across.y) / determinant, stepY = Vec2(-up.x, across.x) / determinant;
  const Vec2 uvStepX = (stepX.x * uvAcross + stepX.y * uvUp) * texels;
  const Vec2 uvStepY = (stepY.x * uvAcross + stepY.y * uvUp) * texels;
  if (glm::any(glm::greaterThan(glm::abs(uvStepX), Vec2(MostTexelsAPixel)))) return std::nullopt;

  const std::optional<SDL_Point> spot = Reserve(width, height);
  if (!spot) return std::nullopt;
  void* sourcePixels = nullptr;
  if (SDL_LockTexture(source, nullptr, &sourcePixels, &from.pitch) != 0) return std::nullopt;
  from.pixels = static_cast<const Uint8*>(sourcePixels);
  const Vec2 first = Vec2(left, top) + 0.5f - origin;
  const Vec2 start = first.x * stepX + first.y * stepY;
  const Vec2 uvStart = (uvOrigin + start.x * uvAcross + start.y * uvUp) * texels - 0.5f;
  const int stepU = Fixed(uvStepX.x), stepV = Fixed(uvStepX.y);
  const Uint32 tint = std::bit_cast<Uint32>(bottomLeft.color);
  for (int y = 0; y < height; ++y) {
    Uint32* row =
        reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(_pixels) + (spot->y + y) * _pitch) + spot->x;
    const Vec2 place = start + float(y) * stepY;
    float begin = 0, end = float(width);
    Narrow(place.x, stepX.x, begin, end);
    Narrow(place.y, stepX.y, begin, end);
    const float clamped = std::clamp(begin, 0.0f, float(width));
    const int inside = int(clamped), after = int(std::clamp(end, clamped, float(width)));
    std::fill(row, row + inside, 0);
    std::fill(row + after, row + width, 0);
    if (after == inside) continue;
    const Vec2 uv = uvStart + float(y) * uvStepY + float(inside) * uvStepX;
    const int u = Fixed(uv.x), v = Fixed(uv.y), count = after - inside;
    const bool isAtEdge =
        !from.IsInside(u, v) || !from.IsInside(u + (count - 1) * stepU, v + (count - 1) * stepV);
    from.Fetch(uv + RowsAhead * uvStepY, uvStepX, count);
    const auto sample = isAtEdge ? (tint != White ? SampleRow<true, true> : SampleRow<true, false>)
                                 : (tint != White ? SampleRow<false, true> : SampleRow<false, false>);
    sample(from, row + inside, count, u, v, stepU, stepV, tint);
  }
  SDL_UnlockTexture(source);

  const auto corner = [&](int x, int y) {
    return SDL_Vertex{{float(left + x), float(top + y)},
                      {255, 255, 255, 255},
                      {float(spot->x + x) / float(_size.x), float(spot->y + y) / float(_size.y)}};
  };
  return Corners{corner(0, height), corner(0, 0), corner(width, 0), corner(width, height)};
}
