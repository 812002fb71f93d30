#include "engine/draw/Renderer.h"

#include "engine/base/Log.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace {

/// An atlas page is 16 MB, which in software is the game's own memory. A snapshot has no later frame.
/// Close-ups have a page of 512 rows, 4 MB. A full room's, mostly the pals' squash and stretch, fill any page
/// they are given, which is emptied once full while a quarter of it is not shown: a page of 1,024 rows held
/// 8 MB all through play for close-ups that come back a few frames sooner.
constexpr Atlas::Budget SoftwareBudget{.pages = 1,
                                       .closeUpPages = 1,
                                       .highestLevel = 1,
                                       .closeUpPixelsAFrame = 100'000,
                                       .largestCloseUp = 200'000,
                                       .closeUpPageHeight = 512,
                                       .canMove = true,
                                       .growthPages = 4,
                                       .growthPageHeight = 512};
constexpr Atlas::Budget GpuBudget{
    .pages = 4, .closeUpPages = 4, .highestLevel = 2, .closeUpPixelsAFrame = 100'000, .growthPages = 2};
/// A photo without a window has no close-ups, only the pictures it shows at the screen's own size, and is
/// drawn in bands of rows, straight into the photo's own pixels: its pages hold slices of the pictures that
/// cross the band (`Atlas::Slice`), cut to the photo's columns, and where they are full, what was painted
/// until then is drawn and they are emptied for the rest. So they cost little beside the photo itself: a
/// page as wide as the photo and of `SnapshotPageRows`, and a turned page as wide and as high as a band. A
/// band with a slice that does not fit an empty page is drawn again in halves; only a band of the fewest rows
/// that still lacks room, such as one across a large picture shrunk into it, may add pages of 256 rows, or
/// one as high as a slice that is higher, given back when the pages are emptied.
constexpr int SnapshotBandRows = 32, FewestBandRows = 8, SnapshotPageRows = 72;
constexpr Atlas::Budget SnapshotBudget{.pages = 1,
                                       .closeUpPages = 0,
                                       .highestLevel = 0,
                                       .closeUpPixelsAFrame = 0,
                                       .pageHeight = SnapshotPageRows,
                                       .growthPages = 2,
                                       .growthPageHeight = 256};
constexpr Color Paper = Color::Hex(0xFFF8EC);

Renderer* windowRenderer = nullptr;
/// How long pictures read ahead wait for a frame to show them.
constexpr int ReadAheadFrames = 120;

/// A slice of a picture that is not shrunk takes the photo's columns, two more each way for smooth sampling
/// and snapped texels, and its rim; the atlas's columns are four pixels wide.
int SnapshotPageWidth(float density) {
  return std::min((RoundToInt(Screen::width() * density) + 8 + 3) / 4 * 4, Atlas::PageSize);
}

Atlas::Budget BudgetFor(SDL_Renderer* target, float density, bool isSnapshot) {
  if (!isSnapshot) return IsSoftware(target) ? SoftwareBudget : GpuBudget;
  Atlas::Budget budget = SnapshotBudget;
  budget.pageWidth = SnapshotPageWidth(density);
  return budget;
}

/// A sheet over the whole of its clip but for a hole, through which nothing below it shows.
bool IsOpaqueCover(const DrawItem& item) {
  return item.drawable->mask && item.alpha >= 1 && item.drawable->alpha() >= 1;
}

}  // namespace

struct Renderer::Parts {
  SDL_Renderer* target;
  float density;
  bool isSnapshot;
  Atlas atlas{target, BudgetFor(target, density, isSnapshot)};
  /// A turned picture in a band is cut to its rows and the photo's columns.
  DrawList list{target,
                isSnapshot ? SDL_Point{SnapshotPageWidth(density), SnapshotBandRows} : SDL_Point{1024, 512},
                isSnapshot};
  /// The rows of the band being drawn, from the top, in a snapshot, and whether a turned picture in it found
  /// no room even on an empty turned page.
  std::optional<std::pair<int, int>> band;
  bool isBandShort = false;
  DrawOrder order;
  DamageTracker damage;
  bool canDrawAreas = IsSoftware(target);
  /// What `ReadAhead` started, and the frames since: what no frame has taken by then is let go.
  std::vector<Sprite> readAhead;
  int framesSinceReadAhead = 0;
  /// Those that the last painting left out under a cover.
  int hiddenFaces = 0;
};

Renderer::Renderer(SDL_Renderer* target, int density, bool isSnapshot)
    : _parts(std::make_unique<Parts>(target, float(density), isSnapshot)) {}

Renderer::Renderer(SDL_Renderer* target) : Renderer(target, 1, false) {
  windowRenderer = this;
}

Renderer::~Renderer() {
  if (windowRenderer == this) windowRenderer = nullptr;
}

void Renderer::Draw() {
  if (_parts->isSnapshot) return DrawInBands();
  Prepare();
  Redraw();
  _parts->damage.Invalidate();
}

void Renderer::Prepare() {
  PaintFrame();
  _parts->list.Build();
}

const DamageTracker::Damage& Renderer::DrawChanges() {
  const DamageTracker::Damage& damage = PrepareChanges();
  DrawPreparedChanges();
  return damage;
}

const DamageTracker::Damage& Renderer::PrepareChanges() {
  PaintFrame();
  // New pixels in the pages may stand where the shown frame had others.
  if (_parts->atlas.madePixels() > 0) _parts->damage.Invalidate();
  const SDL_Rect window{0, 0, RoundToInt(Screen::width() * _parts->density),
                        RoundToInt(Screen::height() * _parts->density)};
  const DamageTracker::Damage& damage =
      _parts->damage.Track(_parts->list.shapes(), window, _parts->canDrawAreas);
  if (damage.isWhole) {
    _parts->list.Build();
  } else if (!damage.isNone()) {
    _parts->list.Build(_parts->damage.shown(), damage.areas);
  }
  return damage;
}

void Renderer::DrawPreparedChanges() {
  const DamageTracker::Damage& damage = _parts->damage.damage();
  if (damage.isWhole) return Redraw();
  if (damage.isNone()) return;
  // Opaque pictures hide the background, which is filled in only where they leave the areas uncovered.
  const std::span<const SDL_Rect> uncovered = _parts->list.uncovered();
  if (!uncovered.empty()) {
    SetBackgroundColor();
    SDL_RenderFillRects(_parts->target, uncovered.data(), static_cast<int>(uncovered.size()));
  }
  _parts->list.Submit(_parts->target);
}

void Renderer::Rest() {
  _parts->atlas.Rest();
}

void Renderer::Invalidate() {
  _parts->damage.Invalidate();
}

void Renderer::PaintFrame() {
  Atlas& atlas = _parts->atlas;
  atlas.SetBaseScale(Canvas::ScaleFor(Canvas::Match::Both) * _parts->density);
  atlas.BeginFrame(Time::unscaledNow());
  if (!_parts->isSnapshot) Paint();
  // Making room may move or take the place of something that this frame already shows; drawing again
  // finds it anew. Should that not settle, the pages are filled afresh.
  for (int again = 0; again < 4 && atlas.mustRepaint(); ++again) {
    atlas.BeginRepaint();
    Paint();
  }
  if (_parts->isSnapshot || atlas.mustRepaint()) {
    atlas.BeginRefill();
    Paint();
  }
  // Pictures read ahead but off the screen, or hidden since, would otherwise hold their pixels for good.
  if (!_parts->readAhead.empty() && ++_parts->framesSinceReadAhead > ReadAheadFrames) {
    for (const Sprite& picture : _parts->readAhead) picture.ForgetReadAhead();
    _parts->readAhead.clear();
  }
}

void Renderer::Paint() {
  _parts->list.Clear();
  Painter painter(_parts->atlas, _parts->list, Screen::size(), _parts->density, _parts->isSnapshot);
  if (const auto& band = _parts->band) {
    const float height = Screen::height() * _parts->density;
    painter.SetBand(height - float(band->second), height - float(band->first), [this] { DrawBand(); });
  }
  const std::span<const DrawItem> items = _parts->order.Collect();
  // The topmost opaque cover, such as a screen transition, hides what comes before it outside its hole.
  std::size_t cover = items.size();
  while (cover > 0 && !IsOpaqueCover(items[cover - 1])) --cover;
  if (cover > 0) {
    const DrawItem& sheet = items[cover - 1];
    const auto [center, radius] = sheet.drawable->Hole(sheet.view);
    painter.HideUnderCover(sheet.clip, center, radius);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (i + 1 == cover) painter.EndCover();
    if (item.alpha <= 0) continue;
    painter.Begin(item.clip, item.drawable->isBacking ? std::pow(item.alpha, 5.0f) : item.alpha,
                  item.drawable->isVeil);
    item.drawable->Draw(painter, item.view);
  }
  _parts->hiddenFaces = painter.hiddenFaces();
}

/// Band after band from the top, each painted with only what crosses it, on pages emptied for it and again
/// whenever they fill. A band with a slice that finds no room on an empty page is drawn again in halves, down
/// to the fewest rows, which may then grow pages; each next band is twice as high again, up to the usual.
void Renderer::DrawInBands() {
  Atlas& atlas = _parts->atlas;
  atlas.SetBaseScale(Canvas::ScaleFor(Canvas::Match::Both) * _parts->density);
  const int width = RoundToInt(Screen::width() * _parts->density);
  const int height = RoundToInt(Screen::height() * _parts->density);
  bool mayGrow = false;
  for (int top = 0, rows = SnapshotBandRows; top < height;) {
    const int bottom = std::min(top + rows, height);
    _parts->band = {top, bottom};
    _parts->isBandShort = false;
    atlas.BeginBand(mayGrow);
    const SDL_Rect area{0, top, width, bottom - top};
    SetBackgroundColor();
    SDL_RenderSetClipRect(_parts->target, &area);
    SDL_RenderFillRect(_parts->target, &area);
    Paint();
    DrawBand();
    const bool isShort = atlas.isBandFull() || _parts->isBandShort;
    if (isShort && (rows > FewestBandRows || !mayGrow)) {
      mayGrow = rows <= FewestBandRows;
      rows = std::max(rows / 2, FewestBandRows);
      continue;
    }
    mayGrow = false;
    if (isShort) Log::Warning("A photo's band lacks room at row {}", top);
    top = bottom;
    rows = std::min(rows * 2, SnapshotBandRows);
  }
  _parts->band.reset();
  _parts->list.Clear();
  atlas.BeginBand();
}

/// Draws what the band has painted so far, as much at a time as the turned page holds, and empties the pages.
void Renderer::DrawBand() {
  DrawList& list = _parts->list;
  for (std::span shapes = list.shapes(); !shapes.empty();) {
    const DrawList::Made made = list.BuildWhileTurnedPageHasRoom(shapes);
    _parts->isBandShort |= made.isFirstShort;
    list.Submit(_parts->target);
    // The pages' next pictures take the places of these.
    SDL_RenderFlush(_parts->target);
    shapes = shapes.subspan(made.shapes);
  }
  list.Clear();
  _parts->atlas.EmptyBand();
}

void Renderer::SetBackgroundColor() {
  const Handle<Camera> camera = Camera::Main();
  const Color background = (camera ? camera->background : Paper) * 255;
  SDL_SetRenderDrawColor(_parts->target, RoundToInt(background.r), RoundToInt(background.g),
                         RoundToInt(background.b), 255);
}

void Renderer::Redraw() {
  SetBackgroundColor();
  SDL_RenderClear(_parts->target);
  _parts->list.Submit(_parts->target);
}

namespace {

/// Whether `node` shows once `root` does: it and every node between them is active.
bool ShowsWith(const Node& node, const Node& root) {
  for (const Node* at = &node; at && at != &root; at = at->parent().get()) {
    if (!at->isActive()) return false;
  }
  return true;
}

/// The pictures of the sprites or images below `root` that show with it and that the pages lack, as they
/// show (a silhouette is made from the same pixels). One named twice is read once.
template <class Shown>
void AddShown(const Node& root, const Atlas& atlas, std::vector<Sprite>& pictures) {
  for (const Handle<Shown>& shown : root.GetAllInChildren<Shown>()) {
    if (shown->isEnabled() && shown->sprite && ShowsWith(shown->node(), root) &&
        !atlas.Holds(shown->sprite, shown->silhouette.has_value()))
      pictures.push_back(shown->sprite);
  }
}

}  // namespace

void Renderer::ReadAhead(const Node& root) {
  const Node* roots[] = {&root};
  ReadAhead(roots);
}

void Renderer::ReadAhead(std::span<const Node* const> roots) {
  if (!windowRenderer || windowRenderer->_parts->isSnapshot) return;
  Parts& parts = *windowRenderer->_parts;
  // What the last reads left untaken goes, as no frame may have been drawn since to let it go.
  for (const Sprite& picture : parts.readAhead) picture.ForgetReadAhead();
  parts.readAhead.clear();
  for (const Node* root : roots) {
    AddShown<SpriteRenderer>(*root, parts.atlas, parts.readAhead);
    AddShown<UIImage>(*root, parts.atlas, parts.readAhead);
  }
  // The everyday copies, at the size the whole screen is drawn at, which the pages learn only as they draw.
  Sprite::DecodeAhead(parts.readAhead, Canvas::ScaleFor(Canvas::Match::Both) * parts.density);
  parts.framesSinceReadAhead = 0;
}

void Renderer::ReadAhead(const Sprite& picture) {
  if (!windowRenderer || windowRenderer->_parts->isSnapshot) return;
  const Parts& parts = *windowRenderer->_parts;
  if (!parts.atlas.Holds(picture)) picture.DecodeAhead();
}

Renderer::Statistics Renderer::statistics() const {
  return {_parts->list.callCount(),     _parts->list.triangleCount(), _parts->atlas.pageCount(),
          _parts->atlas.pageRows(),     _parts->atlas.madePixels(),   _parts->atlas.decodedPixels(),
          _parts->atlas.letterPixels(), _parts->hiddenFaces};
}

/// The window's own frame, drawn whole and read straight into the photo's pixels, which are made only once
/// the drawing is done (SDL draws what is queued when it is flushed), so that the passing blocks of the one
/// and the other are not held at once.
Bitmap Renderer::Capture() {
  if (!windowRenderer) return CaptureOffscreen();
  windowRenderer->Draw();
  SDL_RenderFlush(windowRenderer->_parts->target);
  Bitmap pixels(RoundToInt(Screen::width()), RoundToInt(Screen::height()));
  const SDL_Rect area{0, 0, pixels.width(), pixels.height()};
  SDL_RenderReadPixels(windowRenderer->_parts->target, &area, SDL_PIXELFORMAT_RGBA32, pixels.pixels().data(),
                       area.w * 4);
  for (Pixel& pixel : pixels.pixels()) pixel.a = 255;
  return pixels;
}

/// Without a window, a throw-away renderer draws the photo at the screen's own size, as a window would. Its
/// passing blocks find room in what the allocator holds already, or at the top of the heap, which the
/// allocator gives back itself once they are freed. The allocator's free memory is not handed back here: that
/// would hand back all of it, not only what the photo took, and the tens of thousands of small blocks of the
/// next photo, spread over a heap that play has left in pieces, would then take well over a megabyte of it
/// from the system again, photo after photo.
Bitmap Renderer::CaptureOffscreen() {
  Bitmap pixels(RoundToInt(Screen::width()), RoundToInt(Screen::height()));
  {
    const auto surface = SurfaceOver(pixels);
    const SdlOwned<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
    Renderer(target.get(), 1, true).Draw();
    SDL_RenderFlush(target.get());
  }
  for (Pixel& pixel : pixels.pixels()) pixel.a = 255;
  return pixels;
}
