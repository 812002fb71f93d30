#pragma once

#include <SDL.h>

#include <optional>

#include "engine/draw/SdlSurface.h"

/// SDL's software renderer picks the nearest texel for turned triangles, which leaves their outlines
/// stepped. This page takes one frame's turned pictures, filtered smoothly and already turned, so that they
/// can be copied upright instead. It reads the pictures straight from the software renderer's textures,
/// which keep their pixels in memory and must be made for streaming.
class TurnedPage {
public:
  /// Bottom left, top left, top right and bottom right, as the draw list has them.
  using Corners = std::array<SDL_Vertex, 4>;

  /// Two megabytes, unless asked for less: enough for a frame of turned pictures in a full room.
  explicit TurnedPage(SDL_Renderer* renderer, SDL_Point size = {1024, 512})
      : _renderer(renderer), _size(size) {}

  /// Empties the page for the next frame.
  void Clear();
  /// The same picture as upright corners on this page, or nothing when it is not a picture of one colour
  /// turned within the page's reach, or when the page is full.
  std::optional<Corners> Turn(SDL_Texture* source, const Corners& corners, SDL_Rect clip);
  SDL_Texture* texture() const { return _texture.get(); }
  /// Whether a picture found no room since `Clear`, and was left to the triangles.
  bool wasFull() const { return _wasFull; }
  /// Gives the page back to the renderer before it draws.
  void Release();

private:
  std::optional<SDL_Point> Reserve(int width, int height);

  SDL_Renderer* _renderer;
  SDL_Point _size;
  bool _wasFull = false;
  SdlOwned<SDL_Texture> _texture;
  Uint32* _pixels = nullptr;
  int _pitch = 0;
  /// The packing: rows of pictures from the top down.
  int _x = 0, _y = 0, _rowHeight = 0;
};
