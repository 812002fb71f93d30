#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw/Bitmap.h"

/// Frees whichever SDL drawing object it is given.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

inline bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Shows a bitmap's own pixels to SDL, without copying them.
inline SdlOwned<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  auto* pixels = const_cast<Pixel*>(bitmap.pixels().data());
  return SdlOwned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, bitmap.width(), bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32));
}
