#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/TurnedPage.h"

/// One frame's shapes in window pixels, y down. They are kept as painted, so that a frame can be compared
/// with the last one shown, and turned into triangles, merged into as few calls as their order allows, only
/// when they are to be drawn: all of them, or those that fall into a few areas of the window.
class DrawList {
public:
  using Corners = std::array<SDL_Vertex, 4>;

  /// A quad, or a triangle in its first three corners, as the painter gave it.
  struct Shape {
    SDL_Texture* texture;
    SDL_Rect clip;
    Corners corners;
    bool isTriangle;
    /// Painted by a dialog's veil (`Drawable::isVeil`).
    bool isVeil = false;
    /// Its picture's every pixel is opaque: with opaque corners, upright, it hides all below it.
    bool isOpaque = false;
    /// A piece of the same picture as the shape before it, whose edges meet, as the slices of a sliced image
    /// or the tiles of a tiled one do, or a letter of the same text: the pieces of a picture are drawn as
    /// they are or as they were only all together, so that no join opens, nor a letter stands apart, between
    /// one that moved and one that crept (`DamageTracker`).
    bool joinsPrevious = false;
  };

  /// SDL's software renderer needs its geometry prepared; see `AddSoftwareQuad`.
  /// If `turnsCutPictures`, as for a picture drawn in bands, a stretched picture that the clip cuts is
  /// sampled as a whole one would be (see `IsCutStretched`).
  explicit DrawList(SDL_Renderer* target, SDL_Point turnedPageSize = {1024, 512},
                    bool turnsCutPictures = false);

  /// Forgets the shapes and the triangles.
  void Clear();
  /// Applies to what is added from now on.
  void SetClip(SDL_Rect clip) { _clip = clip; }
  void SetTexture(SDL_Texture* texture) { _texture = texture; }
  void SetVeil(bool isVeil) { _isVeil = isVeil; }
  void SetOpaque(bool isOpaque) { _isOpaque = isOpaque; }
  void SetJoined(bool joinsPrevious) { _joinsPrevious = joinsPrevious; }

  /// Bottom left, top left, top right and bottom right of the picture.
  void AddQuad(const Corners& corners);
  void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
  const std::vector<Shape>& shapes() const { return _shapes; }

  /// Makes the triangles of every shape, or with `areas` only of what falls into them, clipped to them: of
  /// the shapes painted, or of others, such as those that a window shows.
  void Build(std::span<const SDL_Rect> areas = {}) { Build(_shapes, areas); }
  void Build(std::span<const Shape> shapes, std::span<const SDL_Rect> areas);
  /// Makes the triangles of the shapes from the first on, as `Build` does, until one finds the turned page
  /// full, and says how many it made: at least the first, which may have found it full alone.
  struct Made {
    std::size_t shapes = 0;
    bool isFirstShort = false;
  };
  Made BuildWhileTurnedPageHasRoom(std::span<const Shape> shapes);
  void Submit(SDL_Renderer* renderer) const;
  /// What the last `Build` with areas left of them uncovered by opaque shapes: only there need they be
  /// filled with the background before the triangles are drawn.
  std::span<const SDL_Rect> uncovered() const { return _uncovered; }

  int callCount() const { return static_cast<int>(_batches.size()); }
  /// Whether the last `Build` left turned pictures to the triangles for want of room on the turned page.
  bool wasTurnedPageFull() const { return _turned && _turned->wasFull(); }
  int triangleCount() const { return static_cast<int>(_indices.size()) / 3; }

private:
  struct Batch {
    SDL_Texture* texture;
    SDL_Rect clip;
    int firstVertex, firstIndex;
    int vertexCount = 0, indexCount = 0;
  };

  void BuildShape(const Shape& shape, SDL_Rect clip);
  void AddUncovered(std::span<const Shape> shapes, SDL_Rect area);
  void BuildQuad(const Corners& corners);
  void BuildTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
  void BuildCutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
  void AddSoftwareQuad(Corners corners);
  bool IsCutStretched(const Corners& snapped);
  void Append(std::span<const SDL_Vertex> vertices, std::initializer_list<int> indices);

  bool _isSoftware, _turnsCutPictures;
  /// Only in software.
  std::unique_ptr<TurnedPage> _turned;
  SDL_Texture* _texture = nullptr;
  SDL_Rect _clip{};
  bool _isVeil = false, _isOpaque = false, _joinsPrevious = false;
  std::vector<Shape> _shapes;
  std::vector<SDL_Rect> _uncovered, _cut;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Batch> _batches;
};
