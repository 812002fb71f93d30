#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/draw/SdlSurface.h"
#include "engine/draw/Sprite.h"

class FontFace;

/// Keeps pictures and letters together in a few large textures, each at about the size it is drawn.
/// Once the everyday pages are full, a band of columns is emptied: the one whose pictures and letters were
/// shown least lately. Where the pages can be read back cheaply, as in software, what was shown last moves
/// out of the band instead of being loaded again.
/// Close-ups, the copies for enlarged pictures, have pages of their own. They are large and can be done
/// without, so a zoom sharpens over a few frames instead of stalling one.
/// Where pictures can move, a game left at rest has what it shows packed onto pages only as high as that
/// needs, and the rest forgotten; a page so packed doubles its height, keeping its contents, once it is full
/// again.
class Atlas {
public:
  static constexpr int PageSize = 2048;
  /// The middle of a white block that every page has, so plain colour joins any batch.
  static constexpr Vec2 WhiteUv{2.0f / PageSize};

  /// Where something lies in the pages, y down. It has no page when there is nothing to draw.
  struct Patch {
    int page = -1;
    Vec2 uv{0}, uvSize{0};
    /// For a letter, its pixels measured from the pen, y up.
    Rect box;
    /// Every pixel inside its rim is opaque, so that nothing drawn below it shows.
    bool isOpaque = false;
  };

  struct Budget {
    /// Everyday pages that are kept for good, each `pageHeight` rows high.
    int pages, closeUpPages, highestLevel;
    /// A frame starts on no further close-up once it has loaded so many pixels of them.
    int closeUpPixelsAFrame;
    /// A picture whose close-up would have more pixels keeps its everyday copy.
    float largestCloseUp = PageSize * PageSize;
    int closeUpPageHeight = PageSize;
    /// Whether the pages live in this process's memory, as in software, so that moving a picture is a copy.
    bool canMove = false;
    int pageHeight = PageSize;
    /// Pages of `growthPageHeight` rows that a frame may add rather than push out what it shows itself.
    /// They are given back once what is shown fits the kept pages again.
    int growthPages = 0;
    int growthPageHeight = PageSize;
    /// The everyday pages' width; a photo's need be no wider than the photo (see `Slice`). Only pages drawn
    /// in bands may be narrower, as nothing is pushed out of them or packed.
    int pageWidth = PageSize;
  };

  Atlas(SDL_Renderer* renderer, Budget budget);

  /// `seconds` is the time of play; without it, each frame is a sixtieth of a second after the last.
  void BeginFrame(std::optional<double> seconds = std::nullopt);
  /// Nobody is playing: once a few seconds of paints have needed nothing new, what they showed is packed and
  /// the rest forgotten, at the start of a frame. Nothing where pictures cannot move.
  void Rest();

  /// `level` 0 is `baseScale` pixels for a canvas unit; each level up doubles that, and is a close-up.
  /// Until a close-up is ready, the next smaller copy stands in.
  const Patch& Picture(const Sprite& sprite, bool silhouette, int level);
  /// Makes the everyday copy of a picture that will show later, if it is not held yet and finds room
  /// without a grown page. What is held is not counted as shown by this.
  void MakeAhead(const Sprite& sprite, bool silhouette, int level);
  /// The size, the outline and the shift to the right count quarters of a pixel.
  const Patch& Letter(FontFace& face, unsigned glyph, int size, int outline, int shift);

  SDL_Texture* texture(int page) const { return _pages[page].texture.get(); }
  /// The pages that hold a texture now, everyday and close-ups.
  int pageCount() const;
  /// Their rows together, each `PageSize` pixels wide, or the budget's `pageWidth`.
  int pageRows() const;
  float baseScale() const { return _baseScale; }
  void SetBaseScale(float pixelsPerUnit);

  /// Whether something handed out since `BeginFrame` or `BeginRepaint` has lost its place to make room.
  /// The triangles made with it are then wrong, and the frame must be made again.
  bool mustRepaint() const { return _mustRepaint; }
  void BeginRepaint();
  /// Empties the everyday pages, for a frame that could not otherwise find room for all it shows.
  void BeginRefill();
  /// The pixels of pictures and letters made since `BeginFrame`.
  int madePixels() const { return _madePixels; }
  /// Of those, the pictures' that this thread decoded itself rather than took as read ahead, and the
  /// letters'.
  int decodedPixels() const { return _decodedPixels; }
  int letterPixels() const { return _letterPixels; }

  /// For a picture drawn once in bands of rows, such as a photo without a window: the everyday pages are
  /// emptied for each band, and hold of a picture only the part that the band samples, so that a small page
  /// will do for a picture of any size. Nothing is pushed out to make room: what finds none on pages that
  /// hold something asks for them to be emptied (`mustEmptyBand`), once what they show has been drawn; what
  /// finds none on emptied pages makes the band full. If `mayGrow`, the band may add the budget's growth
  /// pages where it cannot do without, as for a large picture turned across it, and a slice higher than them
  /// has one of its own size, as has, in any band, a slice wider than the pages; they are given back when the
  /// pages are emptied.
  void BeginBand(bool mayGrow = false);
  /// Empties the band's pages, once what they hold has been drawn, for the rest of the band.
  void EmptyBand();
  /// Whether something asked for since the pages were last emptied found no room, which emptying gives.
  bool mustEmptyBand() const { return _mustEmptyBand; }
  /// The part of a picture that `sampled` covers, as shares of its width and height from its top left, with a
  /// few rows and columns around it for smooth sampling, read without holding the other rows. The patch
  /// places the whole picture so that that part falls where it is kept; the rest is not there.
  const Patch& Slice(const Sprite& sprite, bool silhouette, int level, const Rect& sampled);
  /// A letter's rows from `top` to `bottom`, as `Slice` has a picture's. In a band, `Letter` gives only the
  /// box of a tall letter, without a page, to find them.
  const Patch& LetterSlice(FontFace& face, unsigned glyph, int size, int outline, int shift, float top,
                           float bottom);
  /// Whether an everyday copy of the picture, at any size, plain or as a silhouette, is in the pages now.
  bool Holds(const Sprite& sprite, bool silhouette = false) const;
  /// Whether something asked for since `BeginBand` found no room even on emptied pages.
  bool isBandFull() const { return _isBandFull; }

  static constexpr int LowestLevel = -2, HighestLevel = 2;

  /// Pixels read for `zoom` as a page keeps them: at the size of a picture of `size` canvas units, their
  /// edges bled and a rim around them. Safe on any thread, so pictures read ahead come finished
  /// (`Sprite::DecodeAhead`).
  static Bitmap Finish(Bitmap pixels, Vec2 size, float zoom);

private:
  /// A page given back keeps its place in the list, so that the others keep their numbers.
  enum class Use { Everyday, CloseUp, Free };

  /// Something kept in a page, with the place that it takes and the paint that last showed it.
  struct Stored {
    Patch patch;
    SDL_Rect place{};
    int margin = 0;
    unsigned lastPaint = 0;
    /// Its pixels found no place when last stored.
    bool isPlaceless = false;
  };

  struct CloseUp {
    Stored stored;
    bool isShown = false;
  };

  struct Page {
    static constexpr int ColumnWidth = 4;
    /// The columns that are emptied together.
    static constexpr int BandColumns = 32;

    Use use;
    int height;
    int width = PageSize;
    /// Added for a frame that needed more room, and given back later.
    bool isGrown = false;
    SdlOwned<SDL_Texture> texture;
    /// How far down each column is taken.
    std::array<int, PageSize / ColumnWidth> depths{};

    std::optional<SDL_Point> Reserve(int width, int rows);
    /// Frees the columns from `left` to `right` pixels, all but the white block's.
    void EmptyColumns(int left, int right);
  };

  /// A band of a page's columns, from `left` to `right` pixels, and what emptying it costs: the area of what
  /// was shown lately, then of the rest (see `LeastShownBand`).
  struct Band {
    int page = 0, left = 0, right = 0;
    std::pair<float, float> cost{std::numeric_limits<float>::infinity(), 0.0f};
  };

  /// A picture's size at a level as read, and as kept.
  struct LevelSize {
    glm::ivec2 read{0}, kept{0};
  };

  const Patch* FindCloseUp(const Sprite& sprite, bool silhouette, int level);
  Bitmap LoadLevel(const Sprite& sprite, bool silhouette, int level);
  LevelSize SizeAt(const Sprite& sprite, int level) const;
  /// The rows from `first` to `last` of what `LoadLevel` gives, rim included.
  Bitmap LoadSlice(const Sprite& sprite, bool silhouette, int level, LevelSize size, int first, int last,
                   int left, int right) const;
  const Patch& Show(Stored& stored);
  Stored Store(const Bitmap& pixels, int margin, Use use, bool mayGrow = true);
  /// `pitch` is in bytes; 0 for rows that follow each other. `at` is a place reserved already.
  std::optional<Stored> Place(int page, int width, int height, const void* pixels, int margin, int pitch = 0,
                              std::optional<SDL_Point> at = std::nullopt);
  /// A place on a page.
  struct Spot {
    int page;
    SDL_Point corner;
  };
  /// Whether it emptied a band; without `mayGrow` it empties none that holds what was shown lately. Given
  /// `spot`, a band emptied has the place of a picture of that size reserved in it before anything moves in.
  bool MakeRoom(int width, int height, bool mayMove, bool mayGrow = true,
                std::optional<Spot>* spot = nullptr);
  Band LeastShownBand(Use use, int width, int height, std::span<Stored* const> kept) const;
  bool MakeCloseUpRoom(int width, int height);
  static bool IsInside(const Stored& stored, int page, int left, int right) {
    return stored.patch.page == page && stored.place.x < right && stored.place.x + stored.place.w > left;
  }
  bool ReadBack(const Stored& stored, Pixel* pixels) const;
  bool MayAddPage(Use use) const;
  bool MayGrow() const;
  /// `height` and `width` 0 are the budget's for that use.
  int AddPage(Use use, bool isGrown = false, int height = 0, int width = 0);
  SdlOwned<SDL_Texture> MakeTexture(int width, int height) const;
  int FullHeight(Use use) const;
  /// Everything kept on the pages of `use`, with the paint that last showed it.
  std::vector<Stored*> Kept(Use use);
  void Compact(Use use);
  bool Expand(Use use);
  void NoteFrame(double seconds);
  void GiveBackGrownPage();
  void FreePage(Page& page);
  /// Shown by this frame or the last: what this frame has still to paint is most likely what the last showed.
  bool IsShownLately(const Stored& stored) const { return stored.lastPaint >= _lastFramePaint; }
  void Reset(Page& page);
  void Clear(Use use);

  SDL_Renderer* _renderer;
  Budget _budget;
  float _baseScale = 1;
  int _closeUpPixelsLeft = 0, _madePixels = 0, _decodedPixels = 0, _letterPixels = 0;
  /// Counts the times the scene is painted, to tell what was shown lately.
  unsigned _paint = 1;
  /// The first paint of this frame, and the paint at which a page was last grown.
  unsigned _framePaint = 1, _lastFramePaint = 1, _grownPaint = 0;
  /// The last paint that showed a close-up, and the last that stored anything.
  unsigned _closeUpPaint = 0, _storedPaint = 0;
  /// When the last frames began, and with which paint (0 before the first); the first paint of the last
  /// `LateSeconds`, and when the grown pages were last weighed.
  struct FrameStart {
    double seconds = 0;
    unsigned paint = 0;
  };
  std::array<FrameStart, 128> _frames{};
  unsigned _latePaint = 1;
  double _weighedSeconds = 0;
  bool _mustRepaint = false, _areCloseUpsFull = false, _isResting = false;
  /// A picture made ahead found no room this frame.
  bool _isAheadFull = false;
  /// The frame wanted a close-up that the full close-ups' pages had no room for.
  bool _isCloseUpMissed = false;
  /// The frames in a row that missed one so while a quarter of those pages held what they did not show.
  int _closeUpWants = 0;
  bool _isBanded = false, _isBandFull = false, _mayGrowBand = false, _mustEmptyBand = false;
  /// What the band's pages hold since they were emptied.
  int _bandPieces = 0;
  std::vector<Page> _pages;
  std::unordered_map<std::uint64_t, Stored> _pictures, _letters;
  /// Where pictures and letters wait while a band is emptied or a grown page given back; empty between.
  std::vector<Pixel> _moved;
  /// The area of each page shown lately, kept so that a quiet frame allocates nothing to weigh them.
  std::vector<float> _lateArea;
  std::unordered_map<std::uint64_t, CloseUp> _closeUps;
  /// A band's slices, and the sizes of the pictures that they were cut from, which are kept from band to
  /// band.
  struct SliceKey {
    std::uint64_t picture;
    int first, last, left, right;
    auto operator<=>(const SliceKey&) const = default;
  };
  std::map<SliceKey, Stored> _slices;
  std::unordered_map<std::uint64_t, Stored> _letterSlices;
  std::unordered_map<std::uint64_t, LevelSize> _levelSizes;
};
