#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/draw/Affine.h"
#include "engine/draw/Mesh.h"

#include "engine/draw/Atlas.h"

class DrawList;

/// Turns faces in screen space into triangles of the draw list, fetching their pixels from the atlas.
class Painter {
public:
  /// `density` is the target's pixels for each screen pixel.
  Painter(Atlas& atlas, DrawList& list, Vec2 screenSize, float density, bool isSnapshot);

  /// A snapshot is drawn once, outside the run of frames, so nothing in it counts as moving.
  bool isSnapshot() const { return _isSnapshot; }

  /// Paints only what crosses these rows of the target, in its pixels from the bottom, taking of each picture
  /// only the part that they sample (see `Atlas::Slice`). Where the atlas's band pages are full, `drawSoFar`
  /// draws what was painted until then and empties them, and the painting goes on.
  void SetBand(float bottom, float top, std::function<void()> drawSoFar);

  /// The clip rectangle, in screen pixels, and the fade of what is painted next, and whether it is a veil
  /// (`Drawable::isVeil`).
  void Begin(Rect clip, float alpha, bool isVeil = false);

  /// Letters are fitted to the pixel grid only while the mesh keeps its size.
  void PaintMesh(const Mesh& mesh, const Affine& toScreen, bool keepsSize);
  void PaintQuad(const Quad& quad, const Brush& brush, const Affine& toScreen);
  /// What is painted from now until `EndPieces` is one picture in pieces that meet edge to edge
  /// (`DrawList::Shape::joinsPrevious`).
  void BeginPieces() { _piecesPainted = 0; }
  void EndPieces() { _piecesPainted.reset(); }
  /// Fills the clip rectangle except for a circle.
  void PaintCover(Color color, Vec2 holeCenter, float holeRadius);
  /// An opaque cover that `PaintCover` paints later, in screen pixels: faces painted until then that lie
  /// wholly under it, inside `clip` and clear of its hole, are left out (a closed screen transition, or most
  /// of one). Their letters are not made while nobody can see them, and their pictures only a few each
  /// frame, where the pages have room for them, so that no one frame makes them all as the cover lifts.
  void HideUnderCover(Rect clip, Vec2 holeCenter, float holeRadius);
  /// What is painted from now on is not hidden.
  void EndCover() { _cover.reset(); }
  /// How many faces the cover has hidden so far.
  int hiddenFaces() const { return _hiddenFaces; }

private:
  Affine ToTarget(const Affine& toScreen) const;
  bool IsOutside(const Quad& quad, float margin) const;
  bool IsCovered(const Quad& quad, float margin) const;
  Rect ToTargetClip(Rect clip) const;
  /// The shares of a picture's width and height, from its top left, that the part of a face inside the clip
  /// samples.
  std::optional<Rect> SampledPart(const Quad& quad, bool isTriangle) const;
  void PaintFace(Quad quad, bool isTriangle, const Brush& brush, const Affine& toTarget, bool keepsSize);
  void PaintLetter(Quad quad, const Brush& brush, float scale, bool keepsSize);
  /// A band's patch from `fetch`, fetched again once the band's pages are emptied if it found them full.
  template <class Fetch>
  const Atlas::Patch& FetchInBand(const Fetch& fetch) {
    const Atlas::Patch& patch = fetch();
    if (patch.page >= 0 || !_atlas.mustEmptyBand() || !_drawSoFar) return patch;
    _drawSoFar();
    return fetch();
  }
  /// `isOpaque` if the picture's every pixel is, as the white block's are.
  void Emit(const Quad& quad, bool isTriangle, int page, Vec2 uv, Vec2 uvSize, bool isOpaque = false);
  void EmitPlain(const Quad& quad, bool isTriangle);

  Atlas& _atlas;
  DrawList& _list;
  Vec2 _targetSize;
  float _density;
  bool _isSnapshot;
  Rect _clip;
  std::optional<std::pair<float, float>> _band;
  std::function<void()> _drawSoFar;
  float _alpha = 1;
  int _page = 0;
  /// Between `BeginPieces` and `EndPieces`, how many have been painted.
  std::optional<int> _piecesPainted;
  /// In the target's pixels: where the cover lies, and the radius beyond which it is opaque.
  struct Cover {
    Rect area;
    Vec2 holeCenter;
    float opaqueBeyond;
  };
  std::optional<Cover> _cover;
  int _hiddenFaces = 0;
};
