#include "engine/draw/TurnedPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Corners = TurnedPage::Corners;

const SDL_PixelFormat* Format() {
  static const SDL_PixelFormat* const format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  return format;
}

/// A picture whose every texel differs from each of its neighbours by far more than rounding.
Uint32 TexelAt(int x, int y) {
  return SDL_MapRGBA(Format(), Uint8(40 * x + 7), Uint8(30 * y + 11), Uint8(200 - 30 * x),
                     Uint8(255 - 20 * y));
}

/// A software renderer's page that pictures are read from, `width` by `height` texels, the picture in its
/// top left corner.
struct Source {
  SdlOwned<SDL_Surface> window{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_XRGB8888)};
  SdlOwned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(window.get())};
  SdlOwned<SDL_Texture> texture;
  int width, height;

  Source(int width, int height, int pictureWidth, int pictureHeight) : width(width), height(height) {
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    width, height));
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
      for (int x = 0; x < width; ++x) row[x] = x < pictureWidth && y < pictureHeight ? TexelAt(x, y) : 0;
    }
    SDL_UnlockTexture(texture.get());
  }
};

/// The pixels that the upright corners cover on the page, row by row.
std::vector<Uint32> Read(TurnedPage& page, const Corners& upright) {
  int pageWidth = 0, pageHeight = 0;
  SDL_QueryTexture(page.texture(), nullptr, nullptr, &pageWidth, &pageHeight);
  const int left = int(upright[1].tex_coord.x * float(pageWidth) + 0.5f);
  const int top = int(upright[1].tex_coord.y * float(pageHeight) + 0.5f);
  const int width = int(upright[2].position.x - upright[1].position.x);
  const int height = int(upright[0].position.y - upright[1].position.y);
  void* pixels = nullptr;
  int pitch = 0;
  SDL_LockTexture(page.texture(), nullptr, &pixels, &pitch);
  std::vector<Uint32> read;
  for (int y = top; y < top + height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
    read.insert(read.end(), row + left, row + left + width);
  }
  SDL_UnlockTexture(page.texture());
  return read;
}

int Difference(Uint32 one, Uint32 other) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most, std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
  }
  return most;
}

Uint32 Tinted(Uint32 texel, SDL_Color tint) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(texel, Format(), &r, &g, &b, &a);
  const auto times = [](Uint8 channel, Uint8 by) { return Uint8((channel * by + 255) / 256); };
  return SDL_MapRGBA(Format(), times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a));
}

TEST(TurnedPageTest, APictureTurnedByQuarterTurnsIsItsTexelsTurnedWhereverItLiesOnItsPage) {
  struct Case {
    std::string name;
    int pageWidth, pageHeight, width, height;
    int quarters;
    SDL_Color tint;
  };
  // Texel centres fall on pixel centres, so each pixel is one texel, rounded at most by one. The picture
  // fills its page, whose edges are weighed apart, or lies within a larger one, whose texels are weighed
  // four channels at once; one texel high, no row below it is read.
  const SDL_Color white{255, 255, 255, 255}, tint{255, 128, 64, 200};
  const std::vector<Case> cases = {
      {"a quarter turn, filling its page", 5, 7, 5, 7, 1, white},
      {"a quarter turn within a larger page", 64, 64, 5, 7, 1, white},
      {"three quarters, tinted, within a larger page", 64, 64, 5, 7, 3, tint},
      {"half a turn, tinted, filling its page", 6, 4, 6, 4, 2, tint},
      {"a quarter turn of one row", 6, 1, 6, 1, 1, white},
      {"three quarters of a row at the top of a larger page", 64, 64, 6, 1, 3, white},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Source source(test.pageWidth, test.pageHeight, test.width, test.height);
    TurnedPage page(source.renderer.get(), {64, 64});
    // Where the picture's top left, top right and bottom left land, turned a quarter clockwise each time.
    const int w = test.width, h = test.height;
    const bool isAcross = test.quarters % 2 == 1;
    const float x0 = 10, y0 = 20, across = float(isAcross ? h : w), down = float(isAcross ? w : h);
    const std::array<SDL_FPoint, 4> places = {
        SDL_FPoint{x0, y0}, {x0 + across, y0}, {x0 + across, y0 + down}, {x0, y0 + down}};
    const SDL_FPoint topLeft = places[std::size_t(test.quarters)];
    const SDL_FPoint topRight = places[std::size_t(test.quarters + 1) % 4];
    const SDL_FPoint bottomRight = places[std::size_t(test.quarters + 2) % 4];
    const SDL_FPoint bottomLeft = places[std::size_t(test.quarters + 3) % 4];
    const float u = float(w) / float(test.pageWidth), v = float(h) / float(test.pageHeight);
    const Corners corners{SDL_Vertex{bottomLeft, test.tint, {0, v}}, SDL_Vertex{topLeft, test.tint, {0, 0}},
                          SDL_Vertex{topRight, test.tint, {u, 0}},
                          SDL_Vertex{bottomRight, test.tint, {u, v}}};

    const auto upright = page.Turn(source.texture.get(), corners, {0, 0, 64, 64});
    ASSERT_TRUE(upright);
    page.Release();
    EXPECT_EQ(upright->at(1).position.x, x0);
    EXPECT_EQ(upright->at(1).position.y, y0);
    const std::vector<Uint32> pixels = Read(page, *upright);
    ASSERT_EQ(pixels.size(), std::size_t(w * h));
    const int columns = int(across);
    for (int y = 0; y < int(down); ++y) {
      for (int x = 0; x < columns; ++x) {
        // The texel that a pixel shows, the picture turned back.
        const auto [tx, ty] = test.quarters == 1   ? std::pair(y, h - 1 - x)
                              : test.quarters == 2 ? std::pair(w - 1 - x, h - 1 - y)
                                                   : std::pair(w - 1 - y, x);
        const Uint32 expected = Tinted(TexelAt(tx, ty), test.tint);
        EXPECT_LE(Difference(pixels[std::size_t(y * columns + x)], expected), 1)
            << "pixel " << x << "," << y << " shows texel " << tx << "," << ty;
      }
    }
  }
}

}  // namespace
