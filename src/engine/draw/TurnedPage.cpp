#include "engine/draw/TurnedPage.h"

#include <cmath>

#include "engine/base/Math.h"

namespace {

/// Two megabytes: enough for a frame of turned pictures in a full room, and the rest stays with triangles.
constexpr int PageWidth = 1024, PageHeight = 512;
/// In pixels. Anything larger stays with the renderer's own triangles, which cost less per pixel.
constexpr int LargestPicture = 200'000;

Vec2 At(const SDL_FPoint& point) {
  return {point.x, point.y};
}

bool IsSameColor(const SDL_Color& one, const SDL_Color& other) {
  return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
}

/// A texture's pixels, read in place.
struct Texels {
  const Uint8* pixels;
  int pitch, width, height;

  /// Smooth sampling at a point measured in texels, tinted. The pages bleed colour into transparent
  /// texels, so plain weighing leaves no dark fringe.
  void Sample(Vec2 point, const int tint[4], Uint8* into) const {
    const float x = point.x - 0.5f, y = point.y - 0.5f;
    const int left = int(std::floor(x)), top = int(std::floor(y));
    const int across = int((x - float(left)) * 256), down = int((y - float(top)) * 256);
    const int x0 = std::clamp(left, 0, width - 1) * 4, x1 = std::clamp(left + 1, 0, width - 1) * 4;
    const Uint8* row0 = pixels + std::clamp(top, 0, height - 1) * pitch;
    const Uint8* row1 = pixels + std::clamp(top + 1, 0, height - 1) * pitch;
    if ((row0[x0 + 3] | row0[x1 + 3] | row1[x0 + 3] | row1[x1 + 3]) == 0) {
      std::fill_n(into, 4, Uint8(0));
      return;
    }
    for (int channel = 0; channel < 4; ++channel) {
      const int upper = row0[x0 + channel] * (256 - across) + row0[x1 + channel] * across;
      const int lower = row1[x0 + channel] * (256 - across) + row1[x1 + channel] * across;
      into[channel] = Uint8(((upper * (256 - down) + lower * down) >> 16) * tint[channel] / 255);
    }
  }
};

}  // namespace

void TurnedPage::Clear() {
  _x = _y = _rowHeight = 0;
}

void TurnedPage::Release() {
  if (_pixels) SDL_UnlockTexture(_texture.get());
  _pixels = nullptr;
}

std::optional<SDL_Point> TurnedPage::Reserve(int width, int height) {
  if (width > PageWidth) return std::nullopt;
  if (_x + width > PageWidth) {
    _x = 0;
    _y += std::exchange(_rowHeight, 0);
  }
  if (_y + height > PageHeight) return std::nullopt;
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
    _texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     PageWidth, PageHeight));
    if (!_texture) return std::nullopt;
    SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
  }
  if (!_pixels) {
    void* pixels = nullptr;
    if (SDL_LockTexture(_texture.get(), nullptr, &pixels, &_pitch) != 0) return std::nullopt;
    _pixels = static_cast<Uint32*>(pixels);
  }
  const std::optional<SDL_Point> spot = Reserve(width, height);
  if (!spot) return std::nullopt;

  Texels from{};
  void* sourcePixels = nullptr;
  if (SDL_QueryTexture(source, nullptr, nullptr, &from.width, &from.height) != 0 ||
      SDL_LockTexture(source, nullptr, &sourcePixels, &from.pitch) != 0)
    return std::nullopt;
  from.pixels = static_cast<const Uint8*>(sourcePixels);

  const int tint[4] = {bottomLeft.color.r, bottomLeft.color.g, bottomLeft.color.b, bottomLeft.color.a};
  const Vec2 texels(from.width, from.height);
  // Where each pixel's middle falls in the rectangle (0 to 1 along and up) and in the picture, stepped
  // from pixel to pixel.
  const Vec2 stepX = Vec2(up.y, -across.y) / determinant, stepY = Vec2(-up.x, across.x) / determinant;
  const Vec2 uvStepX = (stepX.x * uvAcross + stepX.y * uvUp) * texels;
  const Vec2 uvStepY = (stepY.x * uvAcross + stepY.y * uvUp) * texels;
  const Vec2 first = Vec2(left, top) + 0.5f - origin;
  const Vec2 start = first.x * stepX + first.y * stepY;
  const Vec2 uvStart = (uvOrigin + start.x * uvAcross + start.y * uvUp) * texels;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint8*>(_pixels) + (spot->y + y) * _pitch + spot->x * 4;
    Vec2 place = start + float(y) * stepY, uv = uvStart + float(y) * uvStepY;
    for (int x = 0; x < width; ++x, row += 4, place += stepX, uv += uvStepX) {
      if (place.x < 0 || place.x >= 1 || place.y < 0 || place.y >= 1) {
        std::fill_n(row, 4, Uint8(0));
      } else {
        from.Sample(uv, tint, row);
      }
    }
  }
  SDL_UnlockTexture(source);

  const auto corner = [&](int x, int y) {
    return SDL_Vertex{{float(left + x), float(top + y)},
                      {255, 255, 255, 255},
                      {float(spot->x + x) / PageWidth, float(spot->y + y) / PageHeight}};
  };
  return Corners{corner(0, height), corner(0, 0), corner(width, 0), corner(width, height)};
}
