#include "engine/draw/Atlas.h"

#include <malloc.h>

#include <cstring>
#include <numeric>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/draw/AtlasParts.h"
#include "engine/text/FontFace.h"

using namespace atlas_parts;

namespace {

constexpr Pixel White{255, 255, 255, 255};
/// The side of the white block in the corner of every page.
constexpr int WhiteBlock = 4;
/// When a band is emptied, what was shown last may move out of it until it has taken this share of the
/// band, or this many pixels, which are all that is kept for the move.
constexpr float MovedShare = 0.6f;
constexpr std::size_t MovedPixels = 640 * 1024;
/// A close-up's page is given back once none has been shown for so many paints.
constexpr unsigned GrownPagePaints = 120;
/// A grown page is given back once no page has grown for so many seconds of play, and what was shown in them
/// fills at most this share of the pages that are left. Counted in time, not paints: a window paints up to
/// sixty times a second while things move and far less at rest, and what "lately" holds must not swell with
/// the paints' spacing. Pages are weighed twice a second.
constexpr double LateSeconds = 2, WeighSeconds = 0.5;
constexpr float GiveBackShare = 0.75f;
/// At rest, once so many paints have stored nothing new, what they showed is packed onto pages of a height
/// that is a multiple of `PackedRows`.
constexpr unsigned RestPaints = 300;
constexpr int PackedRows = 256;

/// Whether every pixel inside the rim is opaque. `pitch` is in bytes.
bool IsOpaque(const void* pixels, int width, int height, int margin, int pitch) {
  if (width <= 2 * margin || height <= 2 * margin) return false;
  for (int y = margin; y < height - margin; ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const std::byte*>(pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = margin; x < width - margin; ++x) {
      if (row[x].a != 255) return false;
    }
  }
  return true;
}

/// A rim that repeats the edge, so that tiles meet without a seam.
Bitmap WithRepeatedEdge(const Bitmap& pixels) {
  Bitmap result = WithRim(pixels, {});
  const int right = result.width() - 1, bottom = result.height() - 1;
  for (int y = 1; y < bottom; ++y) {
    result.at(0, y) = result.at(1, y);
    result.at(right, y) = result.at(right - 1, y);
  }
  std::copy_n(&result.at(0, 1), result.width(), &result.at(0, 0));
  std::copy_n(&result.at(0, bottom - 1), result.width(), &result.at(0, bottom));
  return result;
}

void Upload(SDL_Texture* texture, const SDL_Rect& area, const Pixel* pixels) {
  SDL_UpdateTexture(texture, &area, pixels, area.w * int{sizeof(Pixel)});
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, Budget budget) : _renderer(renderer), _budget(budget) {
  AddPage(Use::Everyday);
}

/// Once the close-ups' pages are full, no close-up is loaded until frames want one they have no room for
/// while a quarter of them holds what the last frame did not show, or they would load and fail for ever.
/// Each then takes the place only of close-ups not shown lately (`MakeCloseUpRoom`), so a screen that shows
/// only what they hold leaves them as they are, for the screen that filled them to find again; and so does
/// a single frame in passing, such as one that a window paints while its camera draws back from one screen's
/// close-ups to another's.
void Atlas::BeginFrame(std::optional<double> seconds) {
  NoteFrame(seconds.value_or(_frames.back().seconds + 1.0 / 60));
  float unusedPages = 0;
  for (const auto& [key, closeUp] : _closeUps) {
    if (!closeUp.isShown) unusedPages += closeUp.stored.patch.uvSize.x * closeUp.stored.patch.uvSize.y;
  }
  _closeUpWants = _areCloseUpsFull && _isCloseUpMissed && unusedPages > 0.25f ? _closeUpWants + 1 : 0;
  if (_closeUpWants >= 2) {
    _areCloseUpsFull = false;
    std::erase_if(_closeUps, [](const auto& entry) { return entry.second.stored.isPlaceless; });
    _closeUpWants = 0;
  }
  _isCloseUpMissed = false;
  for (auto& [key, closeUp] : _closeUps) closeUp.isShown = false;
  // At rest nothing may be enlarged for a long while, and the close-ups' pages are then given back.
  if (_paint - _closeUpPaint > GrownPagePaints && std::ranges::count(_pages, Use::CloseUp, &Page::use) > 0) {
    Clear(Use::CloseUp);
    for (Page& page : _pages) {
      if (page.use == Use::CloseUp) FreePage(page);
    }
  }
  _closeUpPixelsLeft = _budget.closeUpPixelsAFrame;
  _madePixels = _decodedPixels = _letterPixels = 0;
  _isAheadFull = false;
  if (const double now = _frames.back().seconds;
      now - _weighedSeconds >= WeighSeconds || now < _weighedSeconds) {
    _weighedSeconds = now;
    if (_grownPaint < _latePaint) GiveBackGrownPage();
  }
  // A grown page is given back first.
  if (_isResting && _paint - _storedPaint > RestPaints && std::ranges::none_of(_pages, &Page::isGrown)) {
    _isResting = false;
    Compact(Use::Everyday);
    Compact(Use::CloseUp);
  }
  BeginRepaint();
  _lastFramePaint = std::exchange(_framePaint, _paint);
}

/// Notes when this frame's paints begin, and finds the first paint of the last `LateSeconds`: of the frames
/// remembered, the oldest within them, and the last frame at least, however long ago it was painted.
void Atlas::NoteFrame(double seconds) {
  std::ranges::rotate(_frames, _frames.begin() + 1);
  _frames.back() = {seconds, _paint + 1};
  const FrameStart& last = _frames[_frames.size() - 2];
  _latePaint = last.paint > 0 ? last.paint : _frames.back().paint;
  for (const FrameStart& frame : _frames | std::views::reverse | std::views::drop(2)) {
    // A clock set back, as a new session's is, leaves the frames before it out.
    if (frame.paint == 0 || frame.seconds > seconds || seconds - frame.seconds > LateSeconds) break;
    _latePaint = frame.paint;
  }
}

void Atlas::Rest() {
  _isResting = _budget.canMove;
}

void Atlas::BeginRepaint() {
  ++_paint;
  _mustRepaint = false;
}

const Atlas::Patch& Atlas::Picture(const Sprite& sprite, bool silhouette, int level) {
  for (level = std::min(level, _budget.highestLevel); level > 0; --level) {
    if (const Patch* closeUp = FindCloseUp(sprite, silhouette, level)) return *closeUp;
  }
  const std::uint64_t key = PictureKey(sprite, silhouette, level);
  // A picture still being read on another thread is left out of this frame rather than waited for.
  static const Patch none;
  if (!_isBanded && sprite.isBeingRead(std::ldexp(_baseScale, level)) && !_pictures.contains(key))
    return none;
  const auto [entry, isNew] = _pictures.try_emplace(key);
  Stored& stored = entry->second;
  // One that found no place is tried again by a later frame, not by each paint that shows it.
  if (isNew || (stored.isPlaceless && stored.lastPaint < _framePaint)) {
    const Bitmap pixels = LoadLevel(sprite, silhouette, level);
    stored = Store(pixels, 1, Use::Everyday);
    stored.isPlaceless = !pixels.empty() && stored.patch.page < 0;
  }
  return Show(stored);
}

void Atlas::MakeAhead(const Sprite& sprite, bool silhouette, int level) {
  for (int closeUp = std::min(level, _budget.highestLevel); closeUp > 0; --closeUp) {
    const auto held = _closeUps.find(PictureKey(sprite, silhouette, closeUp));
    if (held != _closeUps.end() && held->second.stored.patch.page >= 0) return;
  }
  level = std::min(level, 0);
  const std::uint64_t key = PictureKey(sprite, silhouette, level);
  if (_isAheadFull || _pictures.contains(key) || sprite.isBeingRead(std::ldexp(_baseScale, level))) return;
  const Bitmap pixels = LoadLevel(sprite, silhouette, level);
  if (pixels.empty()) return;
  Stored stored = Store(pixels, 1, Use::Everyday, false);
  // One that finds no room is tried again when it shows, and nothing more is made ahead this frame.
  _isAheadFull = stored.patch.page < 0;
  if (_isAheadFull) return;
  stored.lastPaint = _paint;
  _pictures.emplace(key, stored);
}

bool Atlas::Holds(const Sprite& sprite, bool silhouette) const {
  for (int level = LowestLevel; level <= 0; ++level) {
    const auto found = _pictures.find(PictureKey(sprite, silhouette, level));
    if (found != _pictures.end() && found->second.patch.page >= 0) return true;
  }
  return false;
}

const Atlas::Patch& Atlas::Show(Stored& stored) {
  stored.lastPaint = _paint;
  return stored.patch;
}

const Atlas::Patch* Atlas::FindCloseUp(const Sprite& sprite, bool silhouette, int level) {
  const std::uint64_t key = PictureKey(sprite, silhouette, level);
  auto entry = _closeUps.find(key);
  if (entry == _closeUps.end()) {
    const Vec2 size = sprite.size() * std::ldexp(_baseScale, level);
    // One higher than the close-ups' page, with its rim, could never find a place there.
    if (size.x * size.y > _budget.largestCloseUp || size.y + 2 > float(_budget.closeUpPageHeight))
      return nullptr;
    _isCloseUpMissed |= _areCloseUpsFull;
    if (_areCloseUpsFull || _closeUpPixelsLeft <= 0) return nullptr;
    const Bitmap pixels = LoadLevel(sprite, silhouette, level);
    _closeUpPixelsLeft -= pixels.width() * pixels.height();
    Stored stored = Store(pixels, 1, Use::CloseUp);
    stored.isPlaceless = !pixels.empty() && stored.patch.page < 0;
    entry = _closeUps.emplace(key, CloseUp{stored}).first;
  }
  entry->second.isShown = true;
  _isCloseUpMissed |= entry->second.stored.isPlaceless;
  _closeUpPaint = _paint;
  const Patch& patch = Show(entry->second.stored);
  return patch.page >= 0 ? &patch : nullptr;
}

Bitmap Atlas::LoadLevel(const Sprite& sprite, bool silhouette, int level) {
  const float zoom = std::ldexp(_baseScale, level);
  const bool isReadAhead = sprite.isReadAhead(zoom);
  Bitmap pixels = sprite.LoadPixels(zoom);
  if (pixels.empty()) return {};
  if (!isReadAhead) _decodedPixels += pixels.width() * pixels.height();
  if (silhouette) {
    for (Pixel& pixel : pixels.pixels()) pixel = {255, 255, 255, pixel.a};
  }
  const Vec2 largest = glm::min(Vec2(pixels.width(), pixels.height()), Vec2(PageSize - 8));
  const glm::ivec2 size(glm::clamp(glm::round(sprite.size() * zoom), Vec2(1), largest));
  pixels.Resize(size.x, size.y);
  pixels.BleedEdges();
  return WithRepeatedEdge(pixels);
}

const Atlas::Patch& Atlas::Letter(FontFace& face, unsigned glyph, int size, int outline, int shift) {
  const auto [entry, isNew] = _letters.try_emplace(LetterKey(face, glyph, size, outline, shift));
  Stored& stored = entry->second;
  if (!isNew) return Show(stored);
  const GlyphBitmap drawn = face.Rasterize(glyph, float(size) / 4, float(outline) / 4, float(shift) / 4);
  const Bitmap pixels = WithRim(drawn.pixels, ClearWhite);
  _letterPixels += pixels.width() * pixels.height();
  // In a band a tall letter waits for its slice, once its place is known.
  stored = _isBanded && pixels.height() > BandLetterRows ? Stored{} : Store(pixels, 0, Use::Everyday);
  const Vec2 corner(drawn.left - 1, drawn.top + 1 - pixels.height());
  stored.patch.box = {corner, corner + Vec2(pixels.width(), pixels.height())};
  return Show(stored);
}

/// Everyday pictures and letters find a place, if need be the place of others; unless `mayGrow`, without
/// growing a page or taking the place of what this frame or the last showed.
Atlas::Stored Atlas::Store(const Bitmap& pixels, int margin, Use use, bool mayGrow) {
  if (pixels.empty()) return {};
  _madePixels += pixels.width() * pixels.height();
  _storedPaint = _paint;
  for (int attempt = 0;; ++attempt) {
    for (int page = 0; page < std::ssize(_pages) || MayAddPage(use); ++page) {
      // A new page may take the place of one given back.
      if (page == std::ssize(_pages)) page = AddPage(use);
      if (_pages[page].use != use) continue;
      if (auto stored = Place(page, pixels.width(), pixels.height(), pixels.pixels().data(), margin)) {
        _bandPieces += _isBanded;
        return *stored;
      }
    }
    if (_isBanded) {
      // Pages that hold what the band drew before are emptied first, once that is in the photo.
      if (_bandPieces > 0) {
        _mustEmptyBand = true;
        return {};
      }
      // Halving the band gives a picture shrunk across the photo no fewer columns, nor one turned across it
      // fewer rows: such a slice has a page of its own size.
      const bool isWide = pixels.width() > _budget.pageWidth;
      if ((_mayGrowBand || isWide) && MayGrow()) {
        const int width = (pixels.width() + Page::ColumnWidth - 1) / Page::ColumnWidth * Page::ColumnWidth;
        const bool isLarge = isWide || pixels.height() > _budget.growthPageHeight;
        AddPage(Use::Everyday, true, isLarge ? std::max(pixels.height(), _budget.pageHeight) : 0,
                isWide ? std::min(width, int{PageSize}) : 0);
        --attempt;
        continue;
      }
      _isBandFull = true;
      return {};
    }
    // A packed page grows back before anything is pushed out.
    if (Expand(use)) {
      --attempt;
      continue;
    }
    if (use == Use::CloseUp) {
      if (attempt > 0 || !MakeCloseUpRoom(pixels.width(), pixels.height())) break;
      continue;
    }
    // If what moved out of the way took the room again, a band is emptied outright.
    if (attempt == 2) break;
    std::optional<Spot> spot;
    const bool isRoomMade =
        MakeRoom(pixels.width(), pixels.height(), _budget.canMove && attempt == 0, mayGrow, &spot);
    if (spot)
      return *Place(spot->page, pixels.width(), pixels.height(), pixels.pixels().data(), margin, 0,
                    spot->corner);
    if (!isRoomMade && !mayGrow) break;
  }
  if (use == Use::CloseUp) _areCloseUpsFull = true;
  return {};
}

std::optional<Atlas::Stored> Atlas::Place(int page, int width, int height, const void* pixels, int margin,
                                          int pitch, std::optional<SDL_Point> at) {
  const auto corner = at ? at : _pages[page].Reserve(width, height);
  if (!corner) return std::nullopt;
  const SDL_Rect place{corner->x, corner->y, width, height};
  if (pitch <= 0) pitch = width * int{sizeof(Pixel)};
  SDL_UpdateTexture(texture(page), &place, pixels, pitch);
  const Vec2 pageSize(_pages[page].width, _pages[page].height);
  return Stored{.patch = {.page = page,
                          .uv = Vec2(corner->x + margin, corner->y + margin) / pageSize,
                          .uvSize = Vec2(width - 2 * margin, height - 2 * margin) / pageSize,
                          .isOpaque = IsOpaque(pixels, width, height, margin, pitch)},
                .place = place,
                .margin = margin};
}

/// Empties the band of columns, wide enough for `width` pixels, whose pictures and letters were shown
/// least lately: what each costs shrinks with the paints since it was shown, and a band that holds less of
/// what this frame or the last showed is always cheaper. Where every band holds some of it, a page is grown
/// instead, if the budget allows and a grown page can hold `height` rows. Only a page with room for `height`
/// rows offers a band. If `mayMove`, the most lately shown of them move elsewhere, and the rest must be
/// loaded again when next shown.
bool Atlas::MakeRoom(int width, int height, bool mayMove, bool mayGrow, std::optional<Spot>* spot) {
  const auto [page, left, right, lowest] = LeastShownBand(Use::Everyday, width, height, Kept(Use::Everyday));
  if (lowest.first > 0 && !mayGrow) return false;
  // A page grown for a picture higher than it would be grown again each time the picture is tried.
  if (lowest.first > 0 && height <= _budget.growthPageHeight && MayGrow()) {
    AddPage(Use::Everyday, true);
    return true;
  }
  if (lowest.first == std::numeric_limits<float>::infinity()) return false;  // No band is high enough.

  // The most lately shown go first, as far as there is room for them.
  struct Move {
    std::unordered_map<std::uint64_t, Stored>* kept;
    std::uint64_t key;
    Stored* stored;
    std::size_t start = 0;
    bool isMoving = false;
  };
  std::vector<Move> inside;
  for (auto* kept : {&_pictures, &_letters}) {
    for (auto& [key, stored] : *kept) {
      if (IsInside(stored, page, left, right)) inside.push_back({kept, key, &stored});
    }
  }
  std::ranges::sort(inside, std::greater{}, [](const Move& move) { return move.stored->lastPaint; });
  const float room = mayMove ? std::min(MovedShare * float(right - left) * PageSize, float(MovedPixels)) : 0;
  std::size_t taken = 0;
  for (Move& move : inside) {
    const auto size = std::size_t(move.stored->place.w) * std::size_t(move.stored->place.h);
    if (float(taken + size) > room) continue;
    move.start = taken;
    move.isMoving = true;
    taken += size;
  }
  // Made at its full size at once: grown a picture at a time, it would be copied, and held twice over, at
  // each step.
  std::vector<Pixel>(taken).swap(_moved);
  for (Move& move : inside) {
    if (move.isMoving) move.isMoving = ReadBack(*move.stored, &_moved[move.start]);
  }

  _pages[page].EmptyColumns(left, right);
  // The picture that wants the room takes its place first, or what moves might take it again; a tall one
  // would then find it only by a band emptied outright.
  if (spot) {
    if (const auto corner = _pages[page].Reserve(width, height)) *spot = Spot{page, *corner};
  }

  std::ranges::sort(inside, std::greater{},
                    [](const Move& move) { return move.isMoving * move.stored->place.h; });
  for (Move& move : inside) {
    Stored& stored = *move.stored;
    _mustRepaint |= stored.lastPaint == _paint;
    std::optional<Stored> moved;
    for (int each = 0; each < std::ssize(_pages) && move.isMoving && !moved; ++each) {
      if (_pages[each].use == Use::Everyday)
        moved = Place(each, stored.place.w, stored.place.h, &_moved[move.start], stored.margin);
    }
    if (!moved) {
      move.kept->erase(move.key);
      continue;
    }
    stored.patch.page = moved->patch.page;
    stored.patch.uv = moved->patch.uv;
    stored.patch.uvSize = moved->patch.uvSize;
    stored.place = moved->place;
  }
  // The waiting room goes straight back to the system (it is a block of its own), rather than being held
  // all through play for the next band.
  std::vector<Pixel>().swap(_moved);
  return true;
}

/// The band of columns, wide enough for `width` pixels, on a page of `use` with room for `height` rows, whose
/// share of `kept` costs least to empty: what this frame or the last shows, then the rest, each the less the
/// longer ago it was shown. Its cost is infinite where no page is high enough.
Atlas::Band Atlas::LeastShownBand(Use use, int width, int height, std::span<Stored* const> kept) const {
  constexpr int BandWidth = Page::ColumnWidth * Page::BandColumns, Bands = PageSize / BandWidth;
  const int bands = std::min((width + BandWidth - 1) / BandWidth, Bands);
  const auto area = [](const Stored& stored) { return float(stored.place.w) * float(stored.place.h); };
  Band lowest;
  for (int page = 0; page < std::ssize(_pages); ++page) {
    // Emptying a band of a page lower than the picture, such as a grown one, would win it nothing.
    if (_pages[page].use != use || _pages[page].height < height) continue;
    // The white block in the first band leaves it a little lower.
    for (int band = _pages[page].height - WhiteBlock < height ? 1 : 0; band + bands <= Bands; ++band) {
      const int left = band * BandWidth, right = (band + bands) * BandWidth;
      std::pair<float, float> cost{0, 0};
      for (const Stored* stored : kept) {
        if (!IsInside(*stored, page, left, right)) continue;
        if (IsShownLately(*stored)) cost.first += area(*stored);
        cost.second += area(*stored) / float(1 + _paint - stored->lastPaint);
      }
      if (cost < lowest.cost) lowest = {page, left, right, cost};
    }
  }
  return lowest;
}

/// Empties the band of the close-ups' columns that was shown least lately, for a close-up of `width` by
/// `height` pixels, unless each band holds one that this frame or the last showed: close-ups can be done
/// without, and a frame that shows more of them than the pages hold keeps those it found first.
bool Atlas::MakeCloseUpRoom(int width, int height) {
  const Band band = LeastShownBand(Use::CloseUp, width, height, Kept(Use::CloseUp));
  if (band.cost.first > 0) return false;
  std::erase_if(_closeUps, [&](const auto& entry) {
    return IsInside(entry.second.stored, band.page, band.left, band.right);
  });
  _pages[band.page].EmptyColumns(band.left, band.right);
  return true;
}

void Atlas::Page::EmptyColumns(int left, int right) {
  std::fill(depths.begin() + left / ColumnWidth, depths.begin() + right / ColumnWidth, 0);
  // The white block stays where it is.
  if (left == 0) depths[0] = WhiteBlock;
}

/// Gives back the grown page that holds least of what was shown lately, once the rest hold all of that
/// with room to spare. In software what was shown lately moves out first, if need be in the place of what
/// was not; where it finds no place, or cannot move, the page stays for now.
void Atlas::GiveBackGrownPage() {
  if (std::ranges::none_of(_pages, &Page::isGrown)) return;
  const auto isLate = [&](const Stored& stored) { return stored.lastPaint >= _latePaint; };
  std::vector<float>& lateArea = _lateArea;
  lateArea.assign(_pages.size(), 0);
  float late = 0;
  for (const auto* kept : {&_pictures, &_letters}) {
    for (const auto& [key, stored] : *kept) {
      if (stored.patch.page < 0 || !isLate(stored)) continue;
      const float area = float(stored.place.w) * float(stored.place.h);
      lateArea[stored.patch.page] += area;
      late += area;
    }
  }
  int given = -1;
  float room = 0;
  for (int page = 0; page < std::ssize(_pages); ++page) {
    if (_pages[page].use != Use::Everyday) continue;
    room += float(PageSize) * float(_pages[page].height);
    if (_pages[page].isGrown && (given < 0 || lateArea[page] < lateArea[given])) given = page;
  }
  if (given < 0) return;
  room -= float(PageSize) * float(_pages[given].height);
  if (late > GiveBackShare * room) return;

  Page& page = _pages[given];
  page.use = Use::Free;  // Nothing moves back into it.
  const ScopeExit release([&] { std::vector<Pixel>().swap(_moved); });
  const auto placeElsewhere = [&](const Stored& stored, const Pixel* pixels) {
    std::optional<Stored> moved;
    for (int each = 0; each < std::ssize(_pages) && !moved; ++each) {
      if (_pages[each].use == Use::Everyday)
        moved = Place(each, stored.place.w, stored.place.h, pixels, stored.margin);
    }
    return moved;
  };
  for (auto* kept : {&_pictures, &_letters}) {
    for (auto entry = kept->begin(); entry != kept->end();) {
      Stored& stored = entry->second;
      if (stored.patch.page != given) {
        ++entry;
        continue;
      }
      if (!isLate(stored)) {
        entry = kept->erase(entry);
        continue;
      }
      // What was shown lately moves, if need be into the place of what was not, as a frame would make room
      // for it. Where it cannot, the page stays: dropped, it would be made again at once, on a page grown
      // again, and a frame would stall for it each time.
      std::optional<Stored> moved;
      const auto size = std::size_t(stored.place.w) * std::size_t(stored.place.h);
      if (_budget.canMove && size <= MovedPixels) {
        if (_moved.size() < size) std::vector<Pixel>(size).swap(_moved);  // Not grown by copying.
        const bool isRead = ReadBack(stored, _moved.data());
        if (isRead) moved = placeElsewhere(stored, _moved.data());
        if (isRead && !moved) {
          const std::vector<Pixel> pixels(_moved.begin(), _moved.begin() + std::ptrdiff_t(size));
          if (MakeRoom(stored.place.w, stored.place.h, true, false))
            moved = placeElsewhere(stored, pixels.data());
        }
      }
      if (!moved) {
        page.use = Use::Everyday;
        _grownPaint = _paint;
        return;
      }
      moved->patch.box = stored.patch.box;
      moved->lastPaint = stored.lastPaint;
      stored = *moved;
      ++entry;
    }
  }
  FreePage(page);
}

void Atlas::FreePage(Page& page) {
  page.use = Use::Free;
  page.texture.reset();
  page.isGrown = false;
  // Memory that the allocator keeps for the next page is of no use at rest. A photo's bands go on at once,
  // and would take it from the system again.
  if (!_isBanded) malloc_trim(0);
}

bool Atlas::ReadBack(const Stored& stored, Pixel* pixels) const {
  void* start = nullptr;
  int pitch = 0;
  SDL_Texture* page = texture(stored.patch.page);
  if (SDL_LockTexture(page, &stored.place, &start, &pitch) != 0) return false;
  const auto rowBytes = std::size_t(stored.place.w) * sizeof(Pixel);
  for (int y = 0; y < stored.place.h; ++y) {
    std::memcpy(pixels + std::ptrdiff_t{y} * stored.place.w,
                static_cast<const std::uint8_t*>(start) + std::ptrdiff_t{y} * pitch, rowBytes);
  }
  SDL_UnlockTexture(page);
  return true;
}

int Atlas::pageRows() const {
  return std::accumulate(_pages.begin(), _pages.end(), 0, [](int rows, const Page& page) {
    return rows + (page.use == Use::Free ? 0 : page.height);
  });
}

int Atlas::pageCount() const {
  return static_cast<int>(std::ssize(_pages) - std::ranges::count(_pages, Use::Free, &Page::use));
}

bool Atlas::MayAddPage(Use use) const {
  if (use == Use::CloseUp) return std::ranges::count(_pages, use, &Page::use) < _budget.closeUpPages;
  return std::ranges::count_if(_pages, [](const Page& page) {
           return page.use == Use::Everyday && !page.isGrown;
         }) < _budget.pages;
}

bool Atlas::MayGrow() const {
  return std::ranges::count_if(_pages, [](const Page& page) {
           return page.use == Use::Everyday && page.isGrown;
         }) < _budget.growthPages;
}

/// Takes the highest free place, and of equals the leftmost.
std::optional<SDL_Point> Atlas::Page::Reserve(int width, int rows) {
  const int columns = (width + ColumnWidth - 1) / ColumnWidth;
  int bestColumn = 0, bestTop = PageSize;
  for (int column = 0; column + columns <= this->width / ColumnWidth;) {
    const int* deepest = &depths[column];
    for (const int *depth = deepest, *end = depth + columns; depth != end; ++depth) {
      if (*depth >= *deepest) deepest = depth;
    }
    if (*deepest < bestTop) std::tie(bestColumn, bestTop) = std::pair(column, *deepest);
    // No place that still covers the deepest column can be better.
    column = static_cast<int>(deepest - depths.data()) + 1;
  }
  if (bestTop + rows > height) return std::nullopt;
  std::fill_n(&depths[bestColumn], columns, bestTop + rows);
  return SDL_Point{bestColumn * ColumnWidth, bestTop};
}

int Atlas::AddPage(Use use, bool isGrown, int height, int width) {
  if (height == 0) height = isGrown ? _budget.growthPageHeight : FullHeight(use);
  if (width == 0) width = use == Use::Everyday ? _budget.pageWidth : PageSize;
  const auto free = std::ranges::find(_pages, Use::Free, &Page::use);
  Page& page = free != _pages.end() ? *free : _pages.emplace_back();
  page.use = use;
  page.height = height;
  page.isGrown = isGrown;
  page.width = width;
  if (isGrown) _grownPaint = _paint;
  page.texture = MakeTexture(page.width, height);
  Reset(page);
  return static_cast<int>(&page - _pages.data());
}

int Atlas::FullHeight(Use use) const {
  return use == Use::CloseUp ? _budget.closeUpPageHeight : _budget.pageHeight;
}

SdlOwned<SDL_Texture> Atlas::MakeTexture(int width, int height) const {
  // In software, the draw list reads the pages to turn pictures smoothly (see TurnedPage), and making room
  // reads them to move pictures.
  const int access = IsSoftware(_renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SdlOwned<SDL_Texture> texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

std::vector<Atlas::Stored*> Atlas::Kept(Use use) {
  std::vector<Stored*> kept;
  if (use == Use::CloseUp) {
    for (auto& [key, closeUp] : _closeUps) kept.push_back(&closeUp.stored);
  } else {
    for (auto* map : {&_pictures, &_letters}) {
      for (auto& [key, stored] : *map) kept.push_back(&stored);
    }
  }
  std::erase_if(kept, [](const Stored* stored) { return stored->patch.page < 0; });
  return kept;
}

/// Packs what the rest showed onto one page as high as it needs, if that is lower than the pages of `use`
/// together, and forgets the rest. Called before the paint begins, so nothing handed out moves.
void Atlas::Compact(Use use) {
  int rows = 0;
  for (const Page& page : _pages) rows += page.use == use ? page.height : 0;
  if (rows == 0) return;
  std::vector<Stored*> late = Kept(use);
  std::erase_if(late, [&](const Stored* stored) { return _paint - stored->lastPaint > RestPaints; });
  std::ranges::sort(late, std::greater{}, [](const Stored* stored) {
    return std::tuple(stored->place.h, stored->place.w, stored->patch.page, stored->place.y, stored->place.x);
  });
  // A trial on a page of full height shows how high the packed one must be.
  Page trial{.use = use, .height = PageSize};
  trial.Reserve(WhiteBlock, WhiteBlock);
  for (const Stored* stored : late) {
    if (!trial.Reserve(stored->place.w, stored->place.h)) return;
  }
  const int needed = std::max(*std::ranges::max_element(trial.depths), 1);
  const int height = (needed + PackedRows - 1) / PackedRows * PackedRows;
  if (height >= rows || height > FullHeight(use)) return;

  const int packed = AddPage(use, false, height);
  for (Stored* stored : late) {
    Page& from = _pages[stored->patch.page];
    void* start = nullptr;
    int pitch = 0;
    std::optional<Stored> moved;
    if (SDL_LockTexture(from.texture.get(), &stored->place, &start, &pitch) == 0) {
      moved = Place(packed, stored->place.w, stored->place.h, start, stored->margin, pitch);
      SDL_UnlockTexture(from.texture.get());
    }
    if (!moved) {
      stored->lastPaint = 0;  // Forgotten below.
      continue;
    }
    moved->patch.box = stored->patch.box;
    moved->lastPaint = stored->lastPaint;
    *stored = *moved;
  }
  if (use == Use::Everyday) std::vector<Pixel>().swap(_moved);
  for (int page = 0; page < std::ssize(_pages); ++page) {
    if (page != packed && _pages[page].use == use) FreePage(_pages[page]);
  }
  // What did not move is loaded again when next shown.
  const auto isGone = [&](const Stored& stored) { return _paint - stored.lastPaint > RestPaints; };
  if (use == Use::CloseUp) {
    std::erase_if(_closeUps, [&](const auto& entry) { return isGone(entry.second.stored); });
    _areCloseUpsFull = false;
  } else {
    for (auto* map : {&_pictures, &_letters}) {
      std::erase_if(*map, [&](const auto& entry) { return isGone(entry.second); });
    }
  }
}

/// Doubles the height of a packed page of `use`, up to the budget's, keeping everything where it is.
bool Atlas::Expand(Use use) {
  const int full = FullHeight(use);
  const auto packed = std::ranges::find_if(
      _pages, [&](const Page& page) { return page.use == use && !page.isGrown && page.height < full; });
  if (packed == _pages.end()) return false;
  const int index = static_cast<int>(packed - _pages.begin());
  const int height = std::min(full, 2 * packed->height);
  SdlOwned<SDL_Texture> grown = MakeTexture(packed->width, height);
  void* start = nullptr;
  int pitch = 0;
  const SDL_Rect rows{0, 0, packed->width, packed->height};
  if (!grown || SDL_LockTexture(packed->texture.get(), &rows, &start, &pitch) != 0) return false;
  SDL_UpdateTexture(grown.get(), &rows, start, pitch);
  SDL_UnlockTexture(packed->texture.get());
  packed->texture = std::move(grown);
  packed->height = height;
  for (Stored* stored : Kept(use)) {
    if (stored->patch.page != index) continue;
    stored->patch.uv.y = float(stored->place.y + stored->margin) / float(height);
    stored->patch.uvSize.y = float(stored->place.h - 2 * stored->margin) / float(height);
    _mustRepaint |= stored->lastPaint == _paint;
  }
  return true;
}

void Atlas::Reset(Page& page) {
  page.depths = {};
  const SDL_Point corner = *page.Reserve(WhiteBlock, WhiteBlock);
  const Bitmap white(WhiteBlock, WhiteBlock, White);
  Upload(page.texture.get(), {corner.x, corner.y, WhiteBlock, WhiteBlock}, white.pixels().data());
}

void Atlas::Clear(Use use) {
  for (Page& page : _pages) {
    if (page.use == use) Reset(page);
  }
  if (use == Use::CloseUp) {
    _closeUps.clear();
    _areCloseUpsFull = false;
  } else {
    _pictures.clear();
    _letters.clear();
  }
}

void Atlas::SetBaseScale(float pixelsPerUnit) {
  if (std::exchange(_baseScale, pixelsPerUnit) == pixelsPerUnit) return;
  _levelSizes.clear();
  Clear(Use::Everyday);
  Clear(Use::CloseUp);
}

void Atlas::BeginRefill() {
  Clear(Use::Everyday);
  BeginRepaint();
}
