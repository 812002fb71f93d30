#pragma once

#include <cstdlib>

#include "engine/draw/SdlSurface.h"

/// A software renderer that draws into a bitmap of its own, which stands in for a window.
class SoftwareWindow {
public:
  explicit SoftwareWindow(int width = 8, int height = 8)
      : pixels(width, height),
        _surface(SurfaceOver(pixels)),
        _renderer(SDL_CreateSoftwareRenderer(_surface.get())) {}
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;

  SDL_Renderer* renderer() const { return _renderer.get(); }

  /// What the window shows, once the renderer is flushed.
  const Bitmap pixels;

private:
  const SdlOwned<SDL_Surface> _surface;
  const SdlOwned<SDL_Renderer> _renderer;
};

/// How many pixels two windows of one size show otherwise, beyond what rounding makes.
inline int PixelsApart(const SoftwareWindow& one, const SoftwareWindow& other) {
  int apart = 0;
  for (std::size_t p = 0; p < one.pixels.pixels().size(); ++p) {
    const Pixel a = one.pixels.pixels()[p], b = other.pixels.pixels()[p];
    apart += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
  }
  return apart;
}
