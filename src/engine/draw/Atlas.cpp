#include "engine/draw/Atlas.h"

#include <cstring>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/text/FontFace.h"

namespace {

constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel ClearWhite{255, 255, 255, 0};
/// The side of the white block in the corner of every page.
constexpr int WhiteBlock = 4;
/// When a band is emptied, what was shown last may move out of it until it has taken this share of the
/// band, or this many pixels, which are all that is kept for the move.
constexpr float MovedShare = 0.6f;
constexpr std::size_t MovedPixels = 640 * 1024;

std::uint64_t PictureKey(const Sprite& sprite, bool silhouette, int level) {
  return std::uint64_t{sprite.id()} << 8 | std::uint64_t(level - Atlas::LowestLevel) << 1 |
         std::uint64_t{silhouette};
}

/// Adds a rim of one pixel, so that smooth sampling never reaches a neighbour in the page.
Bitmap WithRim(const Bitmap& pixels, Pixel rim) {
  Bitmap result(pixels.width() + 2, pixels.height() + 2, rim);
  for (int y = 0; y < pixels.height(); ++y) {
    std::copy_n(&pixels.pixels()[y * pixels.width()], pixels.width(), &result.at(1, y + 1));
  }
  return result;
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

/// Full close-up pages are emptied only if that wins room, or they would fill and empty for ever.
void Atlas::BeginFrame() {
  float unusedPages = 0;
  for (auto& [key, closeUp] : _closeUps) {
    if (!std::exchange(closeUp.isShown, false))
      unusedPages += closeUp.patch.uvSize.x * closeUp.patch.uvSize.y;
  }
  if (_areCloseUpsFull && unusedPages > 0.25f) Clear(Use::CloseUp);
  _closeUpPixelsLeft = _budget.closeUpPixelsAFrame;
  _madePixels = 0;
  BeginRepaint();
}

void Atlas::BeginRepaint() {
  ++_paint;
  _mustRepaint = false;
}

const Atlas::Patch& Atlas::Picture(const Sprite& sprite, bool silhouette, int level) {
  for (level = std::min(level, _budget.highestLevel); level > 0; --level) {
    if (const Patch* closeUp = FindCloseUp(sprite, silhouette, level)) return *closeUp;
  }
  const auto [entry, isNew] = _pictures.try_emplace(PictureKey(sprite, silhouette, level));
  if (isNew) entry->second = Store(LoadLevel(sprite, silhouette, level), 1, Use::Everyday);
  return Show(entry->second);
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
    if (_areCloseUpsFull || _closeUpPixelsLeft <= 0 || size.x * size.y > _budget.largestCloseUp)
      return nullptr;
    const Bitmap pixels = LoadLevel(sprite, silhouette, level);
    _closeUpPixelsLeft -= pixels.width() * pixels.height();
    entry = _closeUps.emplace(key, CloseUp{Store(pixels, 1, Use::CloseUp).patch}).first;
  }
  entry->second.isShown = true;
  return entry->second.patch.page >= 0 ? &entry->second.patch : nullptr;
}

Bitmap Atlas::LoadLevel(const Sprite& sprite, bool silhouette, int level) const {
  const float zoom = std::ldexp(_baseScale, level);
  Bitmap pixels = sprite.LoadPixels(zoom);
  if (pixels.empty()) return {};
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
  const std::uint64_t key = std::uint64_t(face.id()) << 56 | std::uint64_t{glyph} << 32 |
                            std::uint64_t(size) << 16 | std::uint64_t(outline) << 2 | std::uint64_t(shift);
  const auto [entry, isNew] = _letters.try_emplace(key);
  Stored& stored = entry->second;
  if (!isNew) return Show(stored);
  const GlyphBitmap drawn = face.Rasterize(glyph, float(size) / 4, float(outline) / 4, float(shift) / 4);
  const Bitmap pixels = WithRim(drawn.pixels, ClearWhite);
  stored = Store(pixels, 0, Use::Everyday);
  const Vec2 corner(drawn.left - 1, drawn.top + 1 - pixels.height());
  stored.patch.box = {corner, corner + Vec2(pixels.width(), pixels.height())};
  return Show(stored);
}

/// Everyday pictures and letters find a place, if need be the place of others.
Atlas::Stored Atlas::Store(const Bitmap& pixels, int margin, Use use) {
  if (pixels.empty()) return {};
  _madePixels += pixels.width() * pixels.height();
  for (int attempt = 0;; ++attempt) {
    for (int page = 0; page < pageCount() || MayAddPage(use); ++page) {
      if (page == pageCount()) AddPage(use);
      if (_pages[page].use != use) continue;
      if (auto stored = Place(page, pixels.width(), pixels.height(), pixels.pixels().data(), margin))
        return *stored;
    }
    // If what moved out of the way took the room again, a band is emptied outright.
    if (use == Use::CloseUp || attempt == 2) break;
    MakeRoom(pixels.width(), _budget.canMove && attempt == 0);
  }
  if (use == Use::CloseUp) _areCloseUpsFull = true;
  return {};
}

std::optional<Atlas::Stored> Atlas::Place(int page, int width, int height, const Pixel* pixels, int margin) {
  const auto corner = _pages[page].Reserve(width, height);
  if (!corner) return std::nullopt;
  const SDL_Rect place{corner->x, corner->y, width, height};
  Upload(texture(page), place, pixels);
  const Vec2 pageSize(PageSize, _pages[page].height);
  return Stored{.patch = {.page = page,
                          .uv = Vec2(corner->x + margin, corner->y + margin) / pageSize,
                          .uvSize = Vec2(width - 2 * margin, height - 2 * margin) / pageSize},
                .place = place};
}

/// Empties the band of columns, wide enough for `width` pixels, whose pictures and letters were shown
/// least lately: what each costs shrinks with the paints since it was shown. If `mayMove`, the most lately
/// shown of them move elsewhere, and the rest must be loaded again when next shown.
void Atlas::MakeRoom(int width, bool mayMove) {
  constexpr int BandWidth = Page::ColumnWidth * Page::BandColumns, Bands = PageSize / BandWidth;
  const int bands = std::min((width + BandWidth - 1) / BandWidth, Bands);
  const auto isInside = [](const Stored& stored, int page, int left, int right) {
    return stored.patch.page == page && stored.place.x < right && stored.place.x + stored.place.w > left;
  };
  const auto area = [](const Stored& stored) { return float(stored.place.w) * float(stored.place.h); };
  const auto cost = [&](int page, int left, int right) {
    float total = 0;
    for (const auto* kept : {&_pictures, &_letters}) {
      for (const auto& [key, stored] : *kept) {
        if (isInside(stored, page, left, right)) total += area(stored) / float(1 + _paint - stored.lastPaint);
      }
    }
    return total;
  };
  int page = 0, left = 0;
  float lowest = std::numeric_limits<float>::infinity();
  for (int each = 0; each < pageCount(); ++each) {
    if (_pages[each].use != Use::Everyday) continue;
    for (int band = 0; band + bands <= Bands; ++band) {
      const float bandCost = cost(each, band * BandWidth, (band + bands) * BandWidth);
      if (bandCost < lowest) std::tie(page, left, lowest) = std::tuple(each, band * BandWidth, bandCost);
    }
  }
  const int right = left + bands * BandWidth;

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
      if (isInside(stored, page, left, right)) inside.push_back({kept, key, &stored});
    }
  }
  std::ranges::sort(inside, std::greater{}, [](const Move& move) { return move.stored->lastPaint; });
  const float room = mayMove ? std::min(MovedShare * float(right - left) * PageSize, float(MovedPixels)) : 0;
  std::size_t taken = 0;
  for (Move& move : inside) {
    const auto size = std::size_t(move.stored->place.w) * std::size_t(move.stored->place.h);
    if (float(taken + size) > room) continue;
    _moved.resize(std::max(_moved.size(), taken + size));
    move.start = taken;
    move.isMoving = ReadBack(*move.stored, &_moved[taken]);
    taken += move.isMoving ? size : 0;
  }

  Page& emptied = _pages[page];
  std::fill(emptied.depths.begin() + left / Page::ColumnWidth,
            emptied.depths.begin() + right / Page::ColumnWidth, 0);
  // The white block stays where it is.
  if (left == 0) emptied.depths[0] = WhiteBlock;

  std::ranges::sort(inside, std::greater{},
                    [](const Move& move) { return move.isMoving * move.stored->place.h; });
  for (Move& move : inside) {
    Stored& stored = *move.stored;
    _mustRepaint |= stored.lastPaint == _paint;
    std::optional<Stored> moved;
    for (int each = 0; each < pageCount() && move.isMoving && !moved; ++each) {
      if (_pages[each].use == Use::Everyday)
        moved = Place(each, stored.place.w, stored.place.h, &_moved[move.start], 0);
    }
    if (!moved) {
      move.kept->erase(move.key);
      continue;
    }
    stored.patch.page = moved->patch.page;
    stored.patch.uv +=
        Vec2(moved->place.x - stored.place.x, moved->place.y - stored.place.y) / float(PageSize);
    stored.place = moved->place;
  }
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

bool Atlas::MayAddPage(Use use) const {
  const auto count = std::ranges::count(_pages, use, &Page::use);
  return use == Use::CloseUp ? count < _budget.closeUpPages : count < _budget.pages || _isRefilling;
}

/// Takes the highest free place, and of equals the leftmost.
std::optional<SDL_Point> Atlas::Page::Reserve(int width, int rows) {
  const int columns = (width + ColumnWidth - 1) / ColumnWidth;
  int bestColumn = 0, bestTop = PageSize;
  for (int column = 0; column + columns <= std::ssize(depths);) {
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

float Atlas::Page::usedShare() const {
  return std::accumulate(depths.begin(), depths.end(), 0.0f) * ColumnWidth / (PageSize * PageSize);
}

void Atlas::AddPage(Use use) {
  Page& page = _pages.emplace_back(use, use == Use::CloseUp ? _budget.closeUpPageHeight : PageSize);
  // In software, the draw list reads the pages to turn pictures smoothly (see TurnedPage), and making room
  // reads them to move pictures.
  const int access = IsSoftware(_renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  page.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, PageSize, page.height));
  if (!page.texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
  SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
  Reset(page);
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
  Clear(Use::Everyday);
  Clear(Use::CloseUp);
}

void Atlas::BeginRefill() {
  Clear(Use::Everyday);
  BeginRepaint();
  _isRefilling = true;
}

/// Leaves half as much room again as this one frame needed, so that refills stay rare.
void Atlas::EndRefill() {
  float used = 0;
  for (const Page& page : _pages) used += page.use == Use::Everyday ? page.usedShare() : 0;
  _budget.pages = std::max(_budget.pages, CeilToInt(used * 1.5f));
  _isRefilling = false;
}
