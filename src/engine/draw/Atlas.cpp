#include "engine/draw/Atlas.h"

#include "engine/base/Log.h"
#include "engine/text/FontFace.h"

namespace {

constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel ClearWhite{255, 255, 255, 0};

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

void Upload(SDL_Texture* texture, SDL_Point corner, const Bitmap& pixels) {
  const SDL_Rect area{corner.x, corner.y, pixels.width(), pixels.height()};
  SDL_UpdateTexture(texture, &area, SurfaceOver(pixels)->pixels, pixels.width() * 4);
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, int pageBudget) : _renderer(renderer), _pageBudget(pageBudget) {
  AddPage();
}

const Atlas::Patch& Atlas::Picture(const Sprite& sprite, bool silhouette, int level) {
  const std::uint64_t key = PictureKey(sprite, silhouette, level);
  if (!_isFull && !_pictures.contains(key)) LoadLevels(sprite, silhouette, std::max(level, 0));
  return _pictures[key];
}

/// The smaller levels come along, so a picture that grows from nothing reads its file only once.
void Atlas::LoadLevels(const Sprite& sprite, bool silhouette, int highest) {
  Bitmap pixels = sprite.LoadPixels();
  if (pixels.empty()) return;
  if (silhouette) {
    for (Pixel& pixel : pixels.pixels()) pixel = {255, 255, 255, pixel.a};
  }
  const Vec2 largest = glm::min(Vec2(pixels.width(), pixels.height()), Vec2(PageSize - 8));
  for (int level = highest; level >= LowestLevel; --level) {
    const std::uint64_t key = PictureKey(sprite, silhouette, level);
    if (level < highest && _pictures.contains(key)) break;
    const glm::ivec2 size(
        glm::clamp(glm::round(sprite.size() * std::ldexp(_baseScale, level)), Vec2(1), largest));
    pixels = pixels.Resized(size.x, size.y);
    pixels.BleedEdges();
    _pictures[key] = Store(WithRepeatedEdge(pixels), 1);
  }
}

const Atlas::Patch& Atlas::Letter(FontFace& face, unsigned glyph, int size, int outline, int shift) {
  const std::uint64_t key = std::uint64_t(face.id()) << 56 | std::uint64_t{glyph} << 32 |
                            std::uint64_t(size) << 16 | std::uint64_t(outline) << 2 | std::uint64_t(shift);
  const auto [entry, isNew] = _letters.try_emplace(key);
  Patch& patch = entry->second;
  if (!isNew) return patch;
  const GlyphBitmap drawn = face.Rasterize(glyph, float(size) / 4, float(outline) / 4, float(shift) / 4);
  const Bitmap pixels = WithRim(drawn.pixels, ClearWhite);
  patch = Store(pixels, 0);
  const Vec2 corner(drawn.left - 1, drawn.top + 1 - pixels.height());
  patch.box = {corner, corner + Vec2(pixels.width(), pixels.height())};
  return patch;
}

Atlas::Patch Atlas::Store(const Bitmap& pixels, int margin) {
  for (int page = 0; page < _pageBudget || _isRefilling; ++page) {
    if (page == pageCount()) AddPage();
    const auto corner = _pages[page].Reserve(pixels.width(), pixels.height());
    if (!corner) continue;
    Upload(texture(page), *corner, pixels);
    return {.page = page,
            .uv = Vec2(corner->x + margin, corner->y + margin) / float(PageSize),
            .uvSize = Vec2(pixels.width() - 2 * margin, pixels.height() - 2 * margin) / float(PageSize)};
  }
  _isFull = true;
  return {};
}

/// Takes the snuggest shelf with room, or opens a new one rather than waste much of a tall one.
std::optional<SDL_Point> Atlas::Page::Reserve(int width, int height) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= height && shelf.used + width <= PageSize;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int freeHeight = PageSize - usedHeight();
  if (height <= freeHeight && (!best || best->height > height * 3 / 2 + 4)) {
    best = &shelves.emplace_back(Shelf{usedHeight(), std::min(freeHeight, height + height / 8 + 2), 0});
  }
  if (!best) return std::nullopt;
  return SDL_Point{std::exchange(best->used, best->used + width), best->top};
}

void Atlas::AddPage() {
  Page& page = _pages.emplace_back();
  page.texture.reset(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize));
  if (!page.texture) Log::Error("Cannot make a texture: {}", SDL_GetError());
  SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
  Reset(page);
}

void Atlas::Reset(Page& page) {
  page.shelves = {{.top = 0, .height = 6, .used = 4}};
  Upload(page.texture.get(), {0, 0}, Bitmap(4, 4, White));
}

void Atlas::Clear() {
  _pictures.clear();
  _letters.clear();
  for (Page& page : _pages) Reset(page);
  _isFull = false;
}

void Atlas::SetBaseScale(float pixelsPerUnit) {
  if (std::exchange(_baseScale, pixelsPerUnit) != pixelsPerUnit) Clear();
}

void Atlas::BeginRefill() {
  Clear();
  _isRefilling = true;
}

/// Leaves half as much room again as this one frame needed, so that refills stay rare.
void Atlas::EndRefill() {
  int usedHeight = 0;
  for (const Page& page : _pages) usedHeight += page.usedHeight();
  _pageBudget = std::max({_pageBudget, pageCount(), usedHeight * 3 / 2 / PageSize + 1});
  _isRefilling = false;
}
