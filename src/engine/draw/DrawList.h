#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/TurnedPage.h"

/// One frame's triangles in window pixels, y down, merged into as few calls as their order allows.
class DrawList {
public:
  using Corners = std::array<SDL_Vertex, 4>;

  /// SDL's software renderer needs its geometry prepared; see `AddQuad`.
  explicit DrawList(SDL_Renderer* target);

  void Clear();
  /// Applies to what is added from now on.
  void SetClip(SDL_Rect clip) { _clip = clip; }
  void SetTexture(SDL_Texture* texture) { _texture = texture; }

  /// Bottom left, top left, top right and bottom right of the picture.
  void AddQuad(const Corners& corners);
  void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
  void Submit(SDL_Renderer* renderer) const;

  int callCount() const { return static_cast<int>(_batches.size()); }
  int triangleCount() const { return static_cast<int>(_indices.size()) / 3; }

private:
  struct Batch {
    SDL_Texture* texture;
    SDL_Rect clip;
    int firstVertex, firstIndex;
    int vertexCount = 0, indexCount = 0;
  };

  void AddSoftwareQuad(Corners corners);
  void Append(std::span<const SDL_Vertex> vertices, std::initializer_list<int> indices);

  bool _isSoftware;
  /// Only in software.
  std::unique_ptr<TurnedPage> _turned;
  SDL_Texture* _texture = nullptr;
  SDL_Rect _clip{};
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Batch> _batches;
};
