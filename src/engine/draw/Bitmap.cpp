#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/draw/SdlSurface.h"
#include "engine/files/FileSystem.h"

namespace {

void Unpremultiply(std::span<Pixel> pixels) {
  for (Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    const int alpha = pixel->a;
    if (alpha == 0 || alpha == 255) continue;
    const auto restore = [alpha](int value) {
      return std::uint8_t(value < alpha ? value * 255 / alpha : 255);
    };
    *pixel = {restore(pixel->r), restore(pixel->g), restore(pixel->b), pixel->a};
  }
}

SdlOwned<SDL_Surface> ReadImage(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* image = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                       : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                           : nullptr;
  SDL_RWclose(stream);
  return SdlOwned<SDL_Surface>(image);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(std::size_t(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  const auto image = ReadImage(bytes);
  if (!image) return {};
  Bitmap result(image->w, image->h);
  SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(image.get(), nullptr, SurfaceOver(result).get(), nullptr);
  return result;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  const int left = std::max(x, 0), right = std::min(x + width, _width);
  const int top = std::max(y, 0), bottom = std::min(y + height, _height);
  if (left >= right || top >= bottom) return {};
  Bitmap result(right - left, bottom - top);
  for (int row = top; row < bottom; ++row) {
    std::copy_n(&_pixels[row * _width + left], result._width, &result.at(0, row - top));
  }
  return result;
}

void Bitmap::Resize(int width, int height) {
  if (empty() || (width == _width && height == _height)) return;
  // SDL knows only this format, but all that matters is that alpha is the last byte.
  SDL_PremultiplyAlpha(_width, _height, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), _width * 4,
                       SDL_PIXELFORMAT_ARGB8888, _pixels.data(), _width * 4);
  // A linear filter skips no pixel as long as one step at most halves the size.
  while (_width != width || _height != height) {
    *this = Stretched(std::max(width, (_width + 1) / 2), std::max(height, (_height + 1) / 2));
  }
  Unpremultiply(_pixels);
}

Bitmap Bitmap::Stretched(int width, int height) const {
  Bitmap result(width, height);
  SDL_SoftStretchLinear(SurfaceOver(*this).get(), nullptr, SurfaceOver(result).get(), nullptr);
  return result;
}

void Bitmap::BleedEdges() {
  const int count = int(_pixels.size());
  Pixel* pixels = _pixels.data();
  for (const int step : {1, _width}) {
    for (int i = step; i < count; ++i) {
      Pixel &one = pixels[i - step], &other = pixels[i];
      if (one.a == 0 && other.a != 0) one = {other.r, other.g, other.b, 0};
      if (one.a != 0 && other.a == 0) other = {one.r, one.g, one.b, 0};
    }
  }
}

std::string Bitmap::EncodePng() const {
  // Room for the worst case: pixels that do not compress, a byte a row, and the chunk headers.
  std::string bytes(_pixels.size() * 5 + _height + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  const bool isEncoded = !empty() && IMG_SavePNG_RW(SurfaceOver(*this).get(), stream, 0) == 0;
  const auto length = std::size_t(isEncoded ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes.substr(0, length);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  try {
    const std::string bytes = EncodePng();
    if (bytes.empty()) throw FileError(file.string() + ": nothing to encode");
    FileSystem::Current().Replace(file, bytes, FileSystem::Flush::No);
    return true;
  } catch (const FileError& error) {
    Log::Error("Cannot save a picture: {}", error.what());
    return false;
  }
}
