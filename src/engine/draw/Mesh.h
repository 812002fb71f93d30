#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Sprite.h"

struct GlyphShape;

/// A corner of a mesh, in its node's own units.
struct UIVertex {
  Vec2 position{0};
  Color color;
  /// A place in the face's picture, (0, 0) at its bottom left and (1, 1) at its top right.
  Vec2 uv{0};
};

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<UIVertex, 4>;

inline constexpr Rect WholePicture{{0, 0}, {1, 1}};

inline Quad MakeQuad(Rect rect, Color color, Rect uv = WholePicture) {
  return {{{rect.min, color, uv.min},
           {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}},
           {rect.max, color, uv.max},
           {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}}}};
}

/// Calls back with the rectangle and the part of the picture of each tile, laid from the bottom left.
template <class Visit>
void ForEachTile(Rect area, Vec2 tile, Visit visit) {
  const glm::ivec2 count(glm::ceil(area.size() / tile - 1e-3f));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 min = area.min + Vec2(column, row) * tile;
      const Vec2 max = glm::min(area.min + Vec2(column + 1, row + 1) * tile, area.max);
      visit(Rect{min, max}, Rect{{0, 0}, (max - min) / tile});
    }
  }
}

/// What fills a face: a picture, a letter, or with neither just the colours of its corners.
struct Brush {
  Sprite sprite;
  /// How large the picture appears, in the mesh's units for each of its own. It picks the resolution.
  float zoom = 1;
  /// Keeps only the picture's shape.
  bool silhouette = false;
  /// Belongs to the text that built the mesh. The face's corners are those of the glyph's ink.
  const GlyphShape* glyph = nullptr;
  /// How far to grow the letter, in the mesh's units.
  float outline = 0;
};

/// The triangles and quads of one graphic.
struct Mesh {
  struct Face {
    /// Indices of vertices; a triangle repeats its last.
    std::array<int, 4> corners;
    Brush brush;
  };

  std::vector<UIVertex> vertices;
  std::vector<Face> faces;
  /// Its faces are pieces of one picture that meet edge to edge, such as slices or tiles, or the letters of
  /// one text, which must keep their places among themselves.
  bool isInPieces = false;

  void Clear() {
    vertices.clear();
    faces.clear();
    isInPieces = false;
  }

  /// Returns the new vertex's index.
  int AddVertex(Vec2 position, Color color, Vec2 uv = {0, 0}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }

  void AddTriangle(int a, int b, int c, const Brush& brush = {}) { faces.push_back({{a, b, c, c}, brush}); }

  void AddQuad(const Quad& quad, const Brush& brush = {}) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    faces.push_back({{first, first + 1, first + 2, first + 3}, brush});
  }
};
