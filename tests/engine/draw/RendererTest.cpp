#include <gmock/gmock.h>
#include <unistd.h>

#include <numbers>
#include <thread>

#include "DrawTest.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Bitmap.h"
#include "engine/files/Paths.h"
#include "engine/text/UIText.h"
#include "support/SoftwareWindow.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using RendererTest = DrawTest;

/// Red on the left and green on the right, over a transparent lower half.
Sprite Flag() {
  Bitmap pixels(320, 320);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 320; ++x) pixels.at(x, y) = x < 160 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
  }
  return Sprite::FromBytes(pixels.EncodePng(), "flag");
}

TEST_F(RendererTest, SpritesFlipTurnTileAndBecomeSilhouettes) {
  auto& flag = scene.AddChild("flag").Add<SpriteRenderer>(Flag());
  EXPECT_TRUE(Shows(Red, {-80, 80}));
  EXPECT_TRUE(Shows(Black, {-80, -80}));
  flag.flipX = true;
  EXPECT_TRUE(Shows(Green, {-80, 80}));
  flag.flipX = false;
  flag.node().SetAngle(90);
  EXPECT_TRUE(Shows(Red, {-80, -80}));
  flag.node().SetAngle(0);
  flag.tiled = true;
  flag.size = {8, 4};
  EXPECT_TRUE(Shows(Red, {80, 80}));
  flag.silhouette = Blue;
  EXPECT_TRUE(Shows(Blue, {80, 80}));
  EXPECT_TRUE(Shows(Black, {80, -80}));
}

TEST_F(RendererTest, APictureFromBytesGivesUpItsPixelsOnceReadAndReadsItsBytesAgain) {
  const Sprite flag = Flag();
  const Bitmap first = flag.LoadPixels();
  const Bitmap again = flag.LoadPixels();
  EXPECT_EQ(again.width(), 320);
  EXPECT_TRUE(std::ranges::equal(first.pixels(), again.pixels()));
  glm::ivec2 size;
  const Bitmap rows = flag.LoadRows(1, 10, 5, size);
  EXPECT_EQ(size, glm::ivec2(first.width(), first.height()));
  EXPECT_TRUE(std::ranges::equal(rows.pixels(), first.Cropped(0, 10, first.width(), 5).pixels()));
  // Its bytes are read ahead, at any size, as it has the one, and only once its pixels are given up.
  const Sprite held = Flag();
  held.DecodeAhead();
  EXPECT_FALSE(held.isReadAhead(1));
  flag.DecodeAhead();
  EXPECT_TRUE(flag.isReadAhead(0.5f));
  EXPECT_TRUE(flag.isReadAhead(2));
  EXPECT_TRUE(std::ranges::equal(flag.LoadPixels(0.5f).pixels(), first.pixels()));
  EXPECT_FALSE(flag.isReadAhead(1));
  // One let go while its bytes are being read leaves the reader what it reads from.
  {
    const Sprite gone = Flag();
    gone.LoadPixels();
    gone.DecodeAhead();
  }
  // Made from pixels alone, it has nothing else to read them from.
  const Sprite made = Sprite::FromBitmap(Bitmap(4, 2));
  EXPECT_EQ(made.LoadPixels().width(), 4);
  EXPECT_EQ(made.LoadPixels().width(), 4);
}

TEST_F(RendererTest, FillsShowTheirShareAndMasksCutAHole) {
  auto& image = Box(canvas, {0, 0}, {800, 800}).Add<UIImage>("", Red);
  image.fillAmount = 0.25f;
  const std::tuple<FillMethod, bool, Vec2, Vec2> cases[] = {
      {FillMethod::Horizontal, false, {-300, 0}, {-100, 0}},
      {FillMethod::Vertical, true, {0, 300}, {0, 100}},
      {FillMethod::Radial, false, {350, 350}, {100, -100}}};
  for (const auto& [method, isReversed, shown, hidden] : cases) {
    image.fillMethod = method;
    image.fillReversed = isReversed;
    EXPECT_TRUE(Shows(Red, shown));
    EXPECT_TRUE(Shows(Black, hidden));
  }

  image.mask = Box(canvas, {200, 0}, {0, 0}).Add<CircleMask>();
  image.mask->node().SetLocalScale(400);
  EXPECT_TRUE(Shows(Black, {350, 0}));
  EXPECT_TRUE(Shows(Red, {370, 170}));
  EXPECT_TRUE(Shows(Red, {-530, -950}));
}

TEST_F(RendererTest, WhatAnOpaqueCoverHidesIsMadeALittleEachFrameAndShownOnlyThroughItsHole) {
  const Bitmap window(108, 192);
  const auto surface = SurfaceOver(window);
  const SdlOwned<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer renderer(target.get());
  const auto made = [&] {
    renderer.Draw();
    return renderer.statistics().madePixels;
  };
  // Shown smaller than it is, so that no close-up of it is wanted, which would come once it shows.
  Box(canvas, {0, 0}, {200, 200}).Add<UIImage>(Sprite::FromBitmap(Bitmap(320, 320, {255, 0, 0, 255})));
  // Far more pictures than a frame makes under a cover, one over another, all below it.
  constexpr int Hidden = 300;
  for (int i = 0; i < Hidden; ++i) {
    Box(canvas, {float(i % 10) * 20 - 100, 650}, {300, 300})
        .Add<UIImage>(Sprite::FromBitmap(Bitmap(320, 320, {255, 255, Uint8(i), 255})));
  }
  // A transition's cover on a canvas above them, closed, and a picture over it.
  Node& transition = scene.AddChild("transition");
  transition.Add<Canvas>(10);
  auto& cover = Box(transition, {0, 0}, {0, 0}).Add<UIImage>(Sprite(), Blue);
  cover.mask = Box(transition, {0, 0}, {0, 0}).Add<CircleMask>();
  cover.mask->node().SetLocalScale(0);
  Box(transition, {0, -700}, {200, 200}).Add<UIImage>(Sprite::FromBitmap(Bitmap(20, 20, {0, 0, 255, 255})));
  EXPECT_GT(made(), 0);
  EXPECT_EQ(renderer.statistics().hiddenFaces, Hidden + 1);
  // What it hides is made over the next frames, not all in the first.
  int frames = 1;
  for (; made() > 0 && frames < 100; ++frames) {
  }
  EXPECT_GT(frames, 2);
  EXPECT_LT(frames, 100);
  EXPECT_TRUE(Shows(Blue, {0, 0}));
  EXPECT_TRUE(Shows(Blue, {0, 500}));
  // A hole over the middle shows what is there, ready, and the rest stays hidden.
  cover.mask->node().SetLocalScale(400);
  EXPECT_EQ(made(), 0);
  EXPECT_EQ(renderer.statistics().hiddenFaces, Hidden);
  EXPECT_TRUE(Shows(Red, {0, 0}));
  EXPECT_TRUE(Shows(Blue, {0, 500}));
  // Through a translucent cover the rest shows.
  cover.mask->node().SetLocalScale(0);
  cover.SetAlpha(0.5f);
  EXPECT_EQ(made(), 0);
  EXPECT_EQ(renderer.statistics().hiddenFaces, 0);
  EXPECT_FALSE(Shows(Blue, {0, 500}));
}

TEST_F(RendererTest, ATextShowsItsVisibleCharactersAndKeepsEditsUntilItChanges) {
  auto& text = Box(canvas, {0, 0}, {1000, 500}).Add<UIText>("■■", 400, Red);
  text.visibleCharacters = 1;
  EXPECT_TRUE(Shows(Red, {-200, 0}));
  EXPECT_TRUE(Shows(Black, {200, 0}));
  text.visibleCharacters = 2;
  text.EditGlyphs()[1].color = Green;
  EXPECT_TRUE(Shows(Green, {200, 0}));
  text.SetText("●●");
  EXPECT_TRUE(Shows(Red, {200, 0}));
}

TEST_F(RendererTest, AFullAtlasMakesRoomInsteadOfGrowing) {
  const SoftwareWindow window(108, 192);
  Renderer renderer(window.renderer());
  auto& text = Box(canvas, {0, 0}, {0, 0}).Add<UIText>("■", 3000, Red);
  Box(canvas, {0, 0}, {100, 100}).Add<UIImage>("", Blue);
  for (int i = 0; i < 80; ++i) {
    text.fontSize += 10;
    renderer.Draw();
    ASSERT_EQ(renderer.statistics().triangles, 4);
  }
  EXPECT_EQ(renderer.statistics().atlasPages, 1);
  EXPECT_EQ(renderer.statistics().drawCalls, 1);
  EXPECT_TRUE(Shows(Red, {200, 200}));
}

TEST_F(RendererTest, CloseUpsArriveOneByOneAndGiveWayOnlyWhenNoLongerShown) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(),
              {.pages = 1, .closeUpPages = 1, .highestLevel = 1, .closeUpPixelsAFrame = 1});
  atlas.SetBaseScale(0.5f);
  std::vector<Sprite> pictures;
  for (int i = 0; i < 5; ++i) pictures.push_back(Sprite::FromBitmap(Bitmap(1000, 1000)));
  const auto widthsInAFrame = [&](std::span<const Sprite> shown) {
    atlas.BeginFrame();
    std::vector<int> widths;
    for (const Sprite& picture : shown)
      widths.push_back(RoundToInt(atlas.Picture(picture, false, 1).uvSize.x * Atlas::PageSize));
    return widths;
  };

  EXPECT_THAT(widthsInAFrame(pictures), ElementsAre(1000, 500, 500, 500, 500));
  for (int i = 0; i < 6; ++i) widthsInAFrame(pictures);
  EXPECT_THAT(widthsInAFrame(pictures), ElementsAre(1000, 1000, 1000, 1000, 500));
  // One frame in passing that shows less empties nothing; the next does.
  widthsInAFrame(std::span(pictures).last(1));
  EXPECT_THAT(widthsInAFrame(std::span(pictures).last(1)), ElementsAre(500));
  EXPECT_THAT(widthsInAFrame(std::span(pictures).last(1)), ElementsAre(1000));
}

TEST_F(RendererTest, CloseUpsShownEveryFrameStayWhileTheOthersGiveWay) {
  const Bitmap window(8, 8);
  const auto surface = SurfaceOver(window);
  const SdlOwned<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
  // Two close-ups side by side fill the page.
  Atlas atlas(target.get(), {.pages = 1,
                             .closeUpPages = 1,
                             .highestLevel = 1,
                             .closeUpPixelsAFrame = 10'000'000,
                             .closeUpPageHeight = 720});
  atlas.SetBaseScale(0.5f);
  const Sprite a = Sprite::FromBitmap(Bitmap(700, 700)), b = Sprite::FromBitmap(Bitmap(700, 700));
  const Sprite c = Sprite::FromBitmap(Bitmap(700, 700));
  const auto frame = [&](std::initializer_list<const Sprite*> shown) {
    atlas.BeginFrame();
    std::vector<int> widths;
    for (const Sprite* picture : shown)
      widths.push_back(RoundToInt(atlas.Picture(*picture, false, 1).uvSize.x * Atlas::PageSize));
    return widths;
  };

  EXPECT_THAT(frame({&a, &b, &c}), ElementsAre(700, 700, 350));
  // Another screen that shows only what the page holds leaves the rest for when the first comes back.
  for (int i = 0; i < 3; ++i) frame({&a});
  EXPECT_THAT(frame({&a, &b, &c}), ElementsAre(700, 700, 350));
  EXPECT_EQ(atlas.madePixels(), 0);
  // Once b is out of sight, c takes its place alone; the frame that first leaves b out changes nothing, in
  // case it only passes.
  EXPECT_THAT(frame({&a, &c}), ElementsAre(700, 350));
  EXPECT_THAT(frame({&a, &c}), ElementsAre(700, 350));
  EXPECT_THAT(frame({&a, &c}), ElementsAre(700, 700));
  EXPECT_EQ(atlas.madePixels(), 702 * 702);
  EXPECT_THAT(frame({&a, &c}), ElementsAre(700, 700));
  EXPECT_EQ(atlas.madePixels(), 0);
}

TEST_F(RendererTest, TheAtlasSaysWhichPicturesAreOpaqueThroughout) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(),
              {.pages = 1, .closeUpPages = 0, .highestLevel = 0, .closeUpPixelsAFrame = 0});
  Bitmap holed(40, 30, {10, 20, 30, 255});
  const Sprite opaque = Sprite::FromBitmap(holed);
  holed.at(39, 29).a = 254;
  const Sprite notQuite = Sprite::FromBitmap(holed);
  atlas.BeginFrame();
  EXPECT_TRUE(atlas.Picture(opaque, false, 0).isOpaque);
  // A silhouette keeps the picture's alpha.
  EXPECT_TRUE(atlas.Picture(opaque, true, 0).isOpaque);
  EXPECT_FALSE(atlas.Picture(notQuite, false, 0).isOpaque);
}

TEST_F(RendererTest, AFullAtlasGivesUpWhatWasShownLeastLately) {
  const SoftwareWindow window;
  for (const bool canMove : {false, true}) {
    SCOPED_TRACE(canMove ? "moving" : "loading again");
    Atlas atlas(
        window.renderer(),
        {.pages = 1, .closeUpPages = 1, .highestLevel = 1, .closeUpPixelsAFrame = 1, .canMove = canMove});
    const Sprite everyFrame = Sprite::FromBitmap(Bitmap(600, 100, {255, 0, 0, 255}));
    for (int frame = 0; frame < 80; ++frame) {
      // Each frame shows a new picture, which in all fills the page twice over.
      const Sprite once = Sprite::FromBitmap(Bitmap(298, 298));
      atlas.BeginFrame();
      atlas.Picture(everyFrame, false, 0);
      const Atlas::Patch shown = atlas.Picture(once, false, 0);
      ASSERT_EQ(shown.page, 0);
      if (atlas.mustRepaint()) {
        atlas.BeginRepaint();
        atlas.Picture(everyFrame, false, 0);
        EXPECT_EQ(atlas.Picture(once, false, 0).uv, shown.uv);
      }
      EXPECT_FALSE(atlas.mustRepaint());
      ASSERT_EQ(atlas.madePixels(), frame == 0 ? 602 * 102 + 300 * 300 : 300 * 300) << "in frame " << frame;
    }
    EXPECT_EQ(atlas.pageCount(), 1);
  }
}

/// One everyday page, on which pictures can move, and one that a frame may grow, of 512 rows.
constexpr Atlas::Budget OneGrowingPage{.pages = 1,
                                       .closeUpPages = 0,
                                       .highestLevel = 0,
                                       .closeUpPixelsAFrame = 0,
                                       .canMove = true,
                                       .growthPages = 1,
                                       .growthPageHeight = 512};

TEST_F(RendererTest, AFrameGrowsAPageRatherThanPushOutWhatItShowsAndGivesItBackLater) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(), OneGrowingPage);
  // Together they do not fit one page; the first alone fills well under three quarters of it.
  const Sprite large = Sprite::FromBitmap(Bitmap(1400, 1900, {255, 0, 0, 255}));
  const Sprite wide = Sprite::FromBitmap(Bitmap(1000, 300, {0, 0, 255, 255}));
  atlas.BeginFrame();
  const Atlas::Patch first = atlas.Picture(large, false, 0);
  EXPECT_EQ(atlas.Picture(wide, false, 0).page, 1);
  EXPECT_FALSE(atlas.mustRepaint());
  EXPECT_EQ(atlas.pageCount(), 2);

  for (int frame = 0; frame < 200; ++frame) {
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Picture(large, false, 0).uv, first.uv);
  }
  EXPECT_EQ(atlas.pageCount(), 1);
  // What is shown again after its page went finds room anew, on a page grown again.
  atlas.BeginFrame();
  atlas.Picture(large, false, 0);
  EXPECT_GE(atlas.Picture(wide, false, 0).page, 0);
  EXPECT_FALSE(atlas.mustRepaint());
  EXPECT_EQ(atlas.pageCount(), 2);
  // "Lately" is time of play, not paints: drawn once a second, the page stays while the last paint showed
  // what it holds, and goes at the next, not a hundred paints later.
  atlas.BeginFrame(100);
  atlas.Picture(large, false, 0);
  EXPECT_EQ(atlas.pageCount(), 2);
  atlas.BeginFrame(101);
  EXPECT_EQ(atlas.pageCount(), 1);
}

TEST_F(RendererTest, AGrownPageStaysWhileWhatItShowsFindsNoOtherPlace) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(), OneGrowingPage);
  // Shown together in every frame, they fill under three quarters of the kept page, yet do not fit it.
  const Sprite large = Sprite::FromBitmap(Bitmap(1400, 1900, {255, 0, 0, 255}));
  const Sprite wide = Sprite::FromBitmap(Bitmap(1000, 300, {0, 0, 255, 255}));
  for (int frame = 0; frame < 400; ++frame) {
    atlas.BeginFrame();
    atlas.Picture(large, false, 0);
    EXPECT_EQ(atlas.Picture(wide, false, 0).page, 1);
    if (frame > 0) ASSERT_EQ(atlas.madePixels(), 0) << "made again in frame " << frame;
  }
  EXPECT_EQ(atlas.pageCount(), 2);
}

TEST_F(RendererTest, WhatIsMadeAheadTakesNoGrownPageAndDoesNotCountAsShown) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(), OneGrowingPage);
  // Together they do not fit one page; the first alone fills well under three quarters of it.
  const Sprite large = Sprite::FromBitmap(Bitmap(1400, 1900, {255, 0, 0, 255}));
  const Sprite wide = Sprite::FromBitmap(Bitmap(1000, 300, {0, 0, 255, 255}));
  atlas.BeginFrame();
  atlas.MakeAhead(large, false, 0);
  EXPECT_TRUE(atlas.Holds(large));
  atlas.BeginFrame();
  EXPECT_GE(atlas.Picture(large, false, 0).page, 0);
  EXPECT_EQ(atlas.madePixels(), 0);
  // Beside what this frame shows there is no room for it, and no page is grown for it.
  atlas.MakeAhead(wide, false, 0);
  EXPECT_FALSE(atlas.Holds(wide));
  EXPECT_EQ(atlas.pageCount(), 1);
  // Hidden for a while and only made ahead, the large one was not shown: what shows next takes its place.
  for (int frame = 0; frame < 200; ++frame) {
    atlas.BeginFrame();
    atlas.MakeAhead(large, false, 0);
  }
  atlas.BeginFrame();
  EXPECT_EQ(atlas.Picture(wide, false, 0).page, 0);
  EXPECT_EQ(atlas.pageCount(), 1);
}

/// The colour at a patch's middle, read from its page.
Pixel MiddleOf(const Atlas& atlas, const Atlas::Patch& patch) {
  int width = 0, height = 0;
  SDL_Texture* page = atlas.texture(patch.page);
  SDL_QueryTexture(page, nullptr, nullptr, &width, &height);
  const Vec2 middle = (patch.uv + patch.uvSize / 2.0f) * Vec2(width, height);
  const SDL_Rect pixel{int(middle.x), int(middle.y), 1, 1};
  void* start = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(page, &pixel, &start, &pitch) != 0) return {};
  const Pixel colour = *static_cast<const Pixel*>(start);
  SDL_UnlockTexture(page);
  return colour;
}

TEST_F(RendererTest, APictureThatFindsNoPlaceNowIsPlacedLaterAndOneAsHighAsAPageFindsABand) {
  const SoftwareWindow window;
  const auto width = [](const Atlas::Patch& patch) { return RoundToInt(patch.uvSize.x * Atlas::PageSize); };
  {
    // A close-up higher than the close-ups' page keeps its everyday copy, and leaves room for those that fit.
    Atlas atlas(window.renderer(), {.pages = 1,
                                    .closeUpPages = 1,
                                    .highestLevel = 1,
                                    .closeUpPixelsAFrame = 1'000'000,
                                    .largestCloseUp = 1'000'000,
                                    .closeUpPageHeight = 512,
                                    .canMove = true});
    atlas.SetBaseScale(0.5f);
    const Sprite narrow = Sprite::FromBitmap(Bitmap(100, 600));
    const Sprite small = Sprite::FromBitmap(Bitmap(100, 200));
    for (int frame = 0; frame < 2; ++frame) {
      atlas.BeginFrame();
      EXPECT_EQ(width(atlas.Picture(narrow, false, 1)), 50) << "in frame " << frame;
      EXPECT_EQ(width(atlas.Picture(small, false, 1)), 100) << "in frame " << frame;
    }
  }
  {
    // Higher than the kept page, the tall picture has a page grown for it, whether shown alone or not.
    Atlas atlas(window.renderer(), {.pages = 1,
                                    .closeUpPages = 0,
                                    .highestLevel = 0,
                                    .closeUpPixelsAFrame = 0,
                                    .canMove = true,
                                    .pageHeight = 256,
                                    .growthPages = 1,
                                    .growthPageHeight = 512});
    const Sprite tall = Sprite::FromBitmap(Bitmap(100, 300));
    const Sprite wide = Sprite::FromBitmap(Bitmap(2000, 200));
    atlas.BeginFrame();
    atlas.Picture(tall, false, 0);
    atlas.BeginFrame();
    atlas.Picture(wide, false, 0);
    const Atlas::Patch& later = atlas.Picture(tall, false, 0);
    EXPECT_EQ(later.page, 1);
    EXPECT_EQ(width(later), 100);
  }
  {
    // The first band is lower by the white block: a picture as high as the page empties another band.
    Atlas atlas(
        window.renderer(),
        {.pages = 1, .closeUpPages = 0, .highestLevel = 0, .closeUpPixelsAFrame = 0, .pageHeight = 256});
    const Sprite wide = Sprite::FromBitmap(Bitmap(2000, 200));
    const Sprite tall = Sprite::FromBitmap(Bitmap(126, 254));
    atlas.BeginFrame();
    atlas.Picture(wide, false, 0);
    const Atlas::Patch& placed = atlas.Picture(tall, false, 0);
    EXPECT_EQ(placed.page, 0);
    EXPECT_EQ(width(placed), 126);
  }
  {
    // One with no page high enough is read again once a frame, however often the frame shows it.
    Atlas atlas(
        window.renderer(),
        {.pages = 1, .closeUpPages = 0, .highestLevel = 0, .closeUpPixelsAFrame = 0, .pageHeight = 256});
    const Sprite tall = Sprite::FromBitmap(Bitmap(100, 300));
    for (int frame = 0; frame < 2; ++frame) {
      atlas.BeginFrame();
      for (int shown = 0; shown < 3; ++shown) EXPECT_LT(atlas.Picture(tall, false, 0).page, 0);
      atlas.BeginRepaint();
      EXPECT_LT(atlas.Picture(tall, false, 0).page, 0);
      EXPECT_EQ(atlas.madePixels(), 102 * 302) << "in frame " << frame;
    }
  }
}

TEST_F(RendererTest, APictureHigherThanAGrownPageEmptiesABandOfAKeptPageInsteadOfGrowingPages) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(), {.pages = 1,
                                  .closeUpPages = 0,
                                  .highestLevel = 0,
                                  .closeUpPixelsAFrame = 0,
                                  .canMove = true,
                                  .growthPages = 2,
                                  .growthPageHeight = 512});
  // Shown in every frame, the tiles fill every band of the kept page, and each fits a grown page.
  std::vector<Sprite> tiles;
  for (int tile = 0; tile < 16 * 8; ++tile) tiles.push_back(Sprite::FromBitmap(Bitmap(122, 240)));
  const Sprite tall = Sprite::FromBitmap(Bitmap(100, 700));
  const auto paint = [&] {
    for (const Sprite& tile : tiles) atlas.Picture(tile, false, 0);
    return atlas.Picture(tall, false, 0).page;
  };
  atlas.BeginFrame();
  for (const Sprite& tile : tiles) ASSERT_EQ(atlas.Picture(tile, false, 0).page, 0);
  for (int frame = 0; frame < 3; ++frame) {
    atlas.BeginFrame();
    EXPECT_EQ(paint(), 0) << "in frame " << frame;
    for (int again = 0; again < 4 && atlas.mustRepaint(); ++again) {
      atlas.BeginRepaint();
      EXPECT_EQ(paint(), 0) << "in frame " << frame;
    }
    EXPECT_FALSE(atlas.mustRepaint());
  }
  // What the band held went onto one grown page.
  EXPECT_EQ(atlas.pageCount(), 2);
  EXPECT_EQ(atlas.madePixels(), 0);
}

TEST_F(RendererTest, APictureThatEmptiesABandHasItsPlaceBeforeWhatMovesOutOfTheBand) {
  const Bitmap window(8, 8);
  const auto surface = SurfaceOver(window);
  const SdlOwned<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
  Atlas atlas(target.get(), {.pages = 1,
                             .closeUpPages = 0,
                             .highestLevel = 0,
                             .closeUpPixelsAFrame = 0,
                             .canMove = true,
                             .pageHeight = 1024});
  // Shown in every frame, the tiles fill every band but leave rows below them, too few for the tall picture
  // and enough for the tiles that move out of its way.
  std::vector<Sprite> tiles;
  for (int tile = 0; tile < 16 * 4; ++tile) tiles.push_back(Sprite::FromBitmap(Bitmap(120, 200)));
  const Sprite tall = Sprite::FromBitmap(Bitmap(100, 1000));
  const auto paint = [&] {
    for (const Sprite& tile : tiles) EXPECT_EQ(atlas.Picture(tile, false, 0).page, 0);
    EXPECT_EQ(atlas.Picture(tall, false, 0).page, 0);
  };
  atlas.BeginFrame();
  for (const Sprite& tile : tiles) ASSERT_EQ(atlas.Picture(tile, false, 0).page, 0);
  atlas.BeginFrame();
  paint();
  for (int again = 0; again < 4 && atlas.mustRepaint(); ++again) {
    atlas.BeginRepaint();
    paint();
  }
  EXPECT_FALSE(atlas.mustRepaint());
  EXPECT_EQ(atlas.madePixels(), 102 * 1002);
}

TEST_F(RendererTest, AtRestTheAtlasPacksWhatItShowsOntoLowPagesAndGrowsThemBackKeepingThem) {
  const SoftwareWindow window;
  Atlas atlas(window.renderer(), {.pages = 1,
                                  .closeUpPages = 1,
                                  .highestLevel = 1,
                                  .closeUpPixelsAFrame = 1'000'000,
                                  .closeUpPageHeight = 1024,
                                  .canMove = true,
                                  .growthPages = 1,
                                  .growthPageHeight = 512});
  const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const Sprite shown = Sprite::FromBitmap(Bitmap(100, 100, red));
  const Sprite once = Sprite::FromBitmap(Bitmap(900, 600, blue));
  const Sprite large = Sprite::FromBitmap(Bitmap(1000, 1400, blue));
  atlas.BeginFrame();
  atlas.Picture(once, false, 0);
  atlas.Picture(shown, false, 0);
  atlas.Picture(shown, false, 1);  // A close-up.
  ASSERT_EQ(atlas.pageRows(), 2048 + 1024);
  // Nothing is packed while somebody plays, however long nothing new is shown.
  for (int frame = 0; frame < 800; ++frame) {
    if (frame == 400) {
      EXPECT_EQ(atlas.pageRows(), 2048 + 1024);
      atlas.Rest();
    }
    atlas.BeginFrame();
    atlas.Picture(shown, false, 0);
    atlas.Picture(shown, false, 1);
    ASSERT_EQ(atlas.madePixels(), 0) << "in frame " << frame;
  }
  // Each is as high as the rest needed, and shows what it showed.
  EXPECT_EQ(atlas.pageRows(), 256 + 256);
  EXPECT_EQ(MiddleOf(atlas, atlas.Picture(shown, false, 0)), red);
  EXPECT_EQ(MiddleOf(atlas, atlas.Picture(shown, false, 1)), red);
  EXPECT_EQ(atlas.madePixels(), 0);
  // What the rest did not show is loaded again.
  atlas.Picture(once, false, 0);
  EXPECT_GT(atlas.madePixels(), 0);
  EXPECT_EQ(atlas.pageRows(), 1024 + 256);

  // A large picture grows the page back to its full height; what was there stays, though the frame must be
  // painted again, as its places on the page have new measures.
  atlas.BeginFrame();
  const Atlas::Patch before = atlas.Picture(shown, false, 0);
  EXPECT_EQ(MiddleOf(atlas, atlas.Picture(large, false, 0)), blue);
  EXPECT_TRUE(atlas.mustRepaint());
  EXPECT_EQ(atlas.pageRows(), 2048 + 256);
  atlas.BeginRepaint();
  const Atlas::Patch after = atlas.Picture(shown, false, 0);
  EXPECT_EQ(after.uv.x, before.uv.x);
  EXPECT_EQ(MiddleOf(atlas, after), red);
  EXPECT_EQ(MiddleOf(atlas, atlas.Picture(once, false, 0)), blue);
  EXPECT_EQ(atlas.pageCount(), 2);
}

/// Bakes a blue frame around red, whose middle turns green when it blinks.
class BakedArtTest : public DrawTest {
protected:
  void SetUp() override {
    FileSystem::Current().CreateFolder(folder / "art/test");
    for (const char* name : {"frame.svg", "corrupt.svg", "spare.svg"})
      FileSystem::Current().Replace(folder / "art/test" / name, Frame);
    const Path script = std::filesystem::canonical(Paths::content()).parent_path() / "tools/bake-art.sh";
    ASSERT_EQ(
        std::system(fmt::format("'{0}' '{1}/art' '{1}/baked'", script.string(), folder.string()).c_str()), 0);
    Sprite::AddFolder(folder / "baked");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  static constexpr std::string_view Frame = R"(
    <svg xmlns="http://www.w3.org/2000/svg" width="300" height="400" viewBox="0 0 300 400"
         data-pivot="150 300" data-slice="100 100 100 100" data-variants="blink">
      <rect width="300" height="400" fill="#00f"/>
      <rect class="not-blink" x="100" y="100" width="100" height="200" fill="#f00"/>
      <rect class="only-blink" display="none" x="100" y="100" width="100" height="200" fill="#0f0"/>
    </svg>)";
  const Path folder = std::filesystem::temp_directory_path() / fmt::format("vorlapet-art-{}", getpid());
};

TEST_F(BakedArtTest, KeepsPivotsSlicesAndVariants) {
  auto& image = Box(canvas, {0, 0}, {1000, 1000}).Add<UIImage>("test/frame");
  EXPECT_EQ(image.sprite.size(), Vec2(300, 400));
  EXPECT_EQ(image.sprite.pivot(), Vec2(0.5f, 0.25f));
  EXPECT_TRUE(Shows(Red, {200, 200}));
  EXPECT_TRUE(Shows(Blue, {440, 0}));
  image.sprite = image.sprite.Variant("blink");
  EXPECT_TRUE(Shows(Green));
}

/// Where the pixels along a row or a column dip below both neighbours, as where a join between two pieces of
/// a picture opens onto the black behind it; empty where none do.
std::string FirstSeam(const Bitmap& pixels) {
  const auto brightness = [&](int x, int y) {
    const Pixel pixel = pixels.at(x, y);
    return pixel.r + pixel.g + pixel.b;
  };
  for (int y = 1; y + 1 < pixels.height(); ++y) {
    for (int x = 1; x + 1 < pixels.width(); ++x) {
      const int here = brightness(x, y) + 24;
      if (here < std::min(brightness(x - 1, y), brightness(x + 1, y)) ||
          here < std::min(brightness(x, y - 1), brightness(x, y + 1)))
        return fmt::format("a seam at {}, {}", x, y);
    }
  }
  return {};
}

/// In software, drawn whole at scales between whole pixels, and pulsing as a button does while the window
/// draws only what changed, where a piece that moved and one that only crept could part.
TEST_F(BakedArtTest, TheSlicesOfAPictureMeetAtAnyScaleAndWhilePulsing) {
  const SoftwareWindow window(108, 192);
  Renderer renderer(window.renderer());
  Node& pill = Box(canvas, {0, 0}, {900, 500});
  pill.Add<UIImage>("test/frame");
  for (const float scale : {0.83f, 0.97f, 1.013f, 1.05f, 1.137f}) {
    pill.SetLocalScale(scale);
    renderer.Draw();
    SDL_RenderFlush(window.renderer());
    EXPECT_EQ(FirstSeam(window.pixels), "") << "at a scale of " << scale;
    EXPECT_TRUE(Shows(Blue, {400 * scale, 0}) && Shows(Red)) << "at a scale of " << scale;
  }
  int inAreas = 0;
  for (int frame = 0; frame < 144; ++frame) {
    pill.SetLocalScale(1.03f - 0.03f * std::cos(float(frame) * std::numbers::pi_v<float> / 36));
    Engine::Step();
    inAreas += renderer.DrawChanges().areas.empty() ? 0 : 1;
    SDL_RenderFlush(window.renderer());
    ASSERT_EQ(FirstSeam(window.pixels), "") << "in frame " << frame;
  }
  EXPECT_GT(inAreas, 10);
}

TEST_F(BakedArtTest, AMissingOrCorruptPictureIsReportedOnceAndDrawsNothing) {
  canvas.Add<UIImage>("test/absent");
  EXPECT_THAT(faults, ElementsAre(HasSubstr("test/absent.svg")));
  FileSystem::Current().Replace(folder / "baked/test/corrupt.low.png", "not a picture");
  scene.Add<SpriteRenderer>("test/corrupt");
  EXPECT_TRUE(Shows(Black));
  EXPECT_TRUE(Shows(Black));
  EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("absent"), HasSubstr("test/corrupt.low.png")));
  EXPECT_FALSE(Sprite::Exists("test/absent"));
  EXPECT_FALSE(Sprite::FromBytes("<html>", "download"));
}

TEST_F(BakedArtTest, APictureReadAheadIsThePictureAndOnlyAtItsOwnSize) {
  const Sprite frame("test/frame");
  const Bitmap low = frame.LoadPixels(0.5f);
  frame.DecodeAhead();
  const Bitmap ahead = frame.LoadPixels(0.5f);
  EXPECT_EQ(ahead.width(), low.width());
  EXPECT_TRUE(std::ranges::equal(ahead.pixels(), low.pixels()));
  // Read ahead at the usual size, but asked for at another: the other is read.
  frame.DecodeAhead();
  EXPECT_GT(frame.LoadPixels(2).width(), low.width());
  EXPECT_EQ(frame.LoadPixels(0.5f).width(), low.width());
}

TEST_F(BakedArtTest, APictureIsReadAheadAtTheSizeItWasLastShownAt) {
  const Sprite frame("test/frame");
  const Bitmap low = frame.LoadPixels(0.5f);
  // Most pictures have been read at full size since, as close-ups are.
  for (int read = 0; read < 40; ++read) frame.LoadPixels(2);
  frame.LoadPixels(0.5f);
  frame.DecodeAhead();
  EXPECT_TRUE(frame.isReadAhead(0.5f));
  EXPECT_FALSE(frame.isReadAhead(2));
  frame.LoadPixels(0.5f);
  EXPECT_FALSE(frame.isReadAhead(0.5f));
  // Read last at full size, it is read ahead at full size.
  frame.LoadPixels(2);
  frame.DecodeAhead();
  EXPECT_TRUE(frame.isReadAhead(2));
  // Asked for at another size, the frame reads that, and the pixels read ahead are let go.
  EXPECT_EQ(frame.LoadPixels(0.5f).width(), low.width());
  EXPECT_FALSE(frame.isReadAhead(2));
}

TEST_F(BakedArtTest, WhatARoomShowsIsReadAheadAndWhatNoFrameTakesIsLetGo) {
  // Pictures are read ahead for a window's renderer only.
  const SoftwareWindow window(108, 192);
  Renderer renderer(window.renderer());
  Node& room = scene.AddChild("room");
  auto& shown = room.AddChild("shown").Add<SpriteRenderer>("test/frame");
  auto& hidden = room.AddChild("hidden").Add<SpriteRenderer>("test/spare");
  hidden.node().SetActive(false);
  // Read last at full size, as close-ups are, they are read ahead at the size the screen shows them at.
  shown.sprite.LoadPixels(2);
  hidden.sprite.LoadPixels(2);
  Renderer::ReadAhead(room);
  EXPECT_TRUE(shown.sprite.isReadAhead(0.5f));
  EXPECT_FALSE(hidden.sprite.isReadAhead(0.5f));
  while (shown.sprite.isBeingRead(0.5f)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(Shows(Red, {0, 100}));
  EXPECT_FALSE(shown.sprite.isReadAhead(0.5f));
  // What the pages hold already is not read again; what is off the screen is read, but let go unshown.
  hidden.node().SetActive(true);
  hidden.node().SetLocalPosition({100, 0, 0});
  Renderer::ReadAhead(room);
  EXPECT_FALSE(shown.sprite.isReadAhead(0.5f));
  EXPECT_TRUE(hidden.sprite.isReadAhead(0.5f));
  for (int frame = 0; frame <= 120; ++frame) Renderer::Capture();
  EXPECT_FALSE(hidden.sprite.isReadAhead(0.5f));
  EXPECT_TRUE(Shows(Red, {0, 100}));
  // One large picture about to be shown is not read if the pages hold it; if not, it is kept for the frame
  // that shows it, however many paints later.
  hidden.sprite.LoadPixels(0.5f);
  Renderer::ReadAhead(shown.sprite);
  Renderer::ReadAhead(hidden.sprite);
  EXPECT_FALSE(shown.sprite.isReadAhead(0.5f));
  for (int frame = 0; frame <= 120; ++frame) Renderer::Capture();
  EXPECT_TRUE(hidden.sprite.isReadAhead(0.5f));
  hidden.sprite.ForgetReadAhead();
  // A silhouette is made from the same pixels: it is read ahead too, unless the pages hold it as one.
  shown.silhouette = Blue;
  Renderer::ReadAhead(room);
  EXPECT_TRUE(shown.sprite.isReadAhead(0.5f));
  while (shown.sprite.isBeingRead(0.5f)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(Shows(Blue, {0, 100}));
  EXPECT_FALSE(shown.sprite.isReadAhead(0.5f));
  Renderer::ReadAhead(room);
  EXPECT_FALSE(shown.sprite.isReadAhead(0.5f));
  // The pictures are shared by name across tests: what is kept here must not be read ahead in the next.
  hidden.sprite.ForgetReadAhead();
}

TEST_F(BakedArtTest, AScreenBuiltHiddenIsReadAheadButWhatIsHiddenWithinItIsNot) {
  const SoftwareWindow window(108, 192);
  Renderer renderer(window.renderer());
  // A screen built under a fade, hidden as a whole, with an image hidden within it.
  Node& screen = canvas.AddChild("screen");
  screen.SetActive(false);
  auto& shown = Box(screen, {0, 0}, {300, 400}).Add<UIImage>("test/frame");
  auto& hidden = Box(screen, {0, 0}, {300, 400}).Add<UIImage>("test/spare");
  hidden.node().SetActive(false);
  Renderer::ReadAhead(screen);
  EXPECT_TRUE(shown.sprite.isReadAhead(0.5f));
  EXPECT_FALSE(hidden.sprite.isReadAhead(0.5f));
  while (shown.sprite.isBeingRead(0.5f)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  screen.SetActive(true);
  EXPECT_TRUE(Shows(Red, {0, 50}));
  EXPECT_FALSE(shown.sprite.isReadAhead(0.5f));
}

}  // namespace
