#pragma once

#include <memory>
#include <span>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Damage.h"

class Node;
class Sprite;
struct SDL_Renderer;

/// Draws the scene tree at the size of `Screen`. A frame that shows nothing new allocates nothing.
class Renderer {
public:
  struct Statistics {
    int drawCalls = 0, triangles = 0, atlasPages = 0;
    /// The rows of those pages together, each `Atlas::PageSize` pixels wide.
    int atlasRows = 0;
    /// The pixels of the pictures and letters that the last frame loaded or drew into the pages.
    int madePixels = 0;
    /// Of those, the pictures' that the frame decoded itself, not read ahead, and the letters'.
    int decodedPixels = 0, letterPixels = 0;
    /// The faces that the last frame left unpainted under a closed or closing cover, such as a screen
    /// transition's: once its hole opens, a frame makes them, so a caller that paints seldom should paint on.
    int hiddenFaces = 0;
  };

  /// The target, GPU or software, must outlive this. After SDL loses its textures, make a new renderer.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();

  /// Clears the target and draws; presenting is left to the caller.
  void Draw();
  /// The first half of Draw: makes the triangles, loading what they show.
  void Prepare();
  /// Draws the triangles of the last frame again.
  void Redraw();
  /// Draws only what changed since the last frame drawn, all of it or some areas in software, and says what.
  /// Nothing means that the target still shows this frame, and needs no presenting.
  const DamageTracker::Damage& DrawChanges();
  /// The first half of DrawChanges: makes the triangles of what changed, loading what they show.
  const DamageTracker::Damage& PrepareChanges();
  /// The second half: draws them, as often as it is called.
  void DrawPreparedChanges();
  /// The next `DrawChanges` draws everything, as after the target lost its picture.
  void Invalidate();
  /// Nobody has played for a while: the pictures' memory shrinks to what the scene shows.
  void Rest();
  Statistics statistics() const;

  /// Starts reading on other threads the pictures of the sprites and images below `root` that show once it
  /// does (hidden or not itself) and that the window's pages do not hold, so that the frame that first shows
  /// them need not decode them. Nothing without a window.
  static void ReadAhead(const Node& root);
  /// The same for several at once; each call lets go of what the last one read and no frame took.
  static void ReadAhead(std::span<const Node* const> roots);
  /// The same for one large picture about to be shown (`Sprite::DecodeAhead`), unless the pages hold it:
  /// then no frame would take the pixels, which would be kept until the picture is next read. They are kept
  /// until then otherwise, as the screen may show it many paints later (the rank-up's, after a hatching).
  static void ReadAhead(const Sprite& picture);
  /// The scene as it is now. It works without a window too.
  static Bitmap Capture();
  /// The scene drawn as a window would, by a renderer of its own, whether there is a window or not.
  static Bitmap CaptureOffscreen();

private:
  struct Parts;

  /// A snapshot renderer draws once, with `density` pixels for each of the screen's.
  Renderer(SDL_Renderer* target, int density, bool isSnapshot);

  void PaintFrame();
  void DrawInBands();
  void DrawBand();
  void Paint();
  void SetBackgroundColor();

  std::unique_ptr<Parts> _parts;
};
