#include <gmock/gmock.h>
#include <unistd.h>

#include "DrawTest.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Bitmap.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Paths.h"
#include "engine/text/UIText.h"
#include "support/SoftwareWindow.h"

namespace {

/// A photo without a window is drawn in bands of rows; these compare it with the window's own picture, at the
/// game's own size, where a baked picture is read at the size it is kept.
class PhotoTest : public DrawTest {
public:
  /// The pixels of the photo that differ from the window's by more than a shade, with the first of them.
  struct Unlike {
    int count = 0;
    int firstX = -1, firstY = -1;
  };

protected:
  PhotoTest() { Screen::Resize({540, 960}); }

  void TearDown() override { std::filesystem::remove_all(folder); }

  static Unlike CompareWithWindow() {
    const SoftwareWindow shown(540, 960);
    Bitmap window, photo;
    {
      Renderer renderer(shown.renderer());
      window = Renderer::Capture();
      photo = Renderer::CaptureOffscreen();
    }
    EXPECT_EQ(photo.width(), window.width());
    EXPECT_EQ(photo.height(), window.height());
    Unlike unlike;
    for (int y = 0; y < photo.height(); ++y) {
      for (int x = 0; x < photo.width(); ++x) {
        const Pixel a = window.at(x, y), b = photo.at(x, y);
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 8) continue;
        if (unlike.count++ == 0) std::tie(unlike.firstX, unlike.firstY) = std::pair(x, y);
      }
    }
    return unlike;
  }

  /// A backdrop as high as the screen whose rows, every other one, and columns differ, baked as the game's
  /// are.
  Sprite BakedStripes() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)";
    for (int y = 0; y < 1920; y += 4) {
      svg += fmt::format(R"(<rect y="{}" width="1080" height="2" fill="#{:02x}{:02x}{:02x}" opacity="{}"/>)",
                         y, y * 255 / 1920, 255 - y * 255 / 1920, y % 3 * 100, y % 5 == 0 ? 0.5 : 1);
    }
    for (int x = 0; x < 1080; x += 60) svg += fmt::format(R"(<rect x="{}" width="2" height="1920"/>)", x);
    svg += "</svg>";
    FileSystem::Current().CreateFolder(folder / "art/photo");
    FileSystem::Current().Replace(folder / "art/photo/stripes.svg", svg);
    const Path script = std::filesystem::canonical(Paths::content()).parent_path() / "tools/bake-art.sh";
    EXPECT_EQ(
        std::system(fmt::format("'{0}' '{1}/art' '{1}/baked'", script.string(), folder.string()).c_str()), 0);
    Sprite::AddFolder(folder / "baked");
    return Sprite("photo/stripes");
  }

  /// A picture made while running, whose every row and column has a colour of its own.
  static Sprite Stripes(int width, int height) {
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels.at(x, y) = {Uint8(y * 255 / height), Uint8(255 - x * 255 / width), Uint8((x + y) % 2 * 200),
                           Uint8(y % 7 == 0 ? 0 : 255)};
      }
    }
    return Sprite::FromBitmap(std::move(pixels), "stripes");
  }

  const Path folder = std::filesystem::temp_directory_path() / fmt::format("vorlapet-photo-{}", getpid());
};

testing::AssertionResult IsAlike(const PhotoTest::Unlike& unlike, int most) {
  if (unlike.count <= most) return testing::AssertionSuccess();
  return testing::AssertionFailure() << unlike.count << " pixels unlike the window's, the first at "
                                     << unlike.firstX << ", " << unlike.firstY;
}

TEST_F(PhotoTest, ABackdropAsHighAsTheScreenComesWholeThroughTheBands) {
  // Baked, a band's rows are read alone; made while running at twice the size, they are also halved alone.
  // Either way each band must join the next without a seam or a lost row.
  for (const Sprite& backdrop : {BakedStripes(), Stripes(1080, 1920)}) {
    auto& image = Box(canvas, {0, 0}, {1080, 1920}).Add<UIImage>(backdrop);
    EXPECT_TRUE(IsAlike(CompareWithWindow(), 0)) << backdrop.name();
    image.node().Destroy();
    Frames(1);
  }
}

TEST_F(PhotoTest, TurnedAndStretchedPicturesAndTallLettersAcrossTheBandsAreTheWindows) {
  Box(canvas, {0, 0}, {1080, 1920}).Add<UIImage>("", Blue);
  for (const float angle : {5.0f, 35.0f, 80.0f}) {
    auto& turned =
        Box(canvas, {angle * 6 - 300, angle * 10 - 500}, {300, 450}).Add<UIImage>(Stripes(300, 450));
    turned.node().SetAngle(angle);
  }
  // Stretched a little, as a picture that grows and shrinks is: each band samples it as the whole.
  Box(canvas, {250, -300}, {340, 510}).Add<UIImage>(Stripes(300, 450));
  // Letters taller than a band: each band takes its rows of them.
  Box(canvas, {0, 500}, {1000, 800}).Add<UIText>("■A", 300, Red);
  Box(canvas, {0, -600}, {1000, 300}).Add<UIText>("small words", 60, White);
  // Where a band cuts a turned picture, an edge may round a texel the other way.
  EXPECT_TRUE(IsAlike(CompareWithWindow(), 50));
}

TEST_F(PhotoTest, ABandWhosePicturesDoNotFitItsPagesAtOnceIsDrawnAsTheyFill) {
  // Six pictures as wide as the screen, each showing only its own columns, all in the same rows: the
  // snapshot's page holds one band's slice of one of them at a time, and the others in turn must still be
  // drawn over it in their order.
  for (int i = 0; i < 6; ++i) {
    Bitmap pixels(540, 200);
    for (int y = 0; y < 200; ++y) {
      for (int x = i * 90; x < i * 90 + 90; ++x) pixels.at(x, y) = {Uint8(i * 40), Uint8(255 - y), 128, 255};
    }
    Box(canvas, {0, 0}, {1080, 400}).Add<UIImage>(Sprite::FromBitmap(std::move(pixels)));
  }
  // Window and photo may sample the edge between two pictures a shade apart, a column at most; a seam across
  // the screen or a lost slice is more.
  EXPECT_TRUE(IsAlike(CompareWithWindow(), 400));
}

TEST_F(PhotoTest, APictureShrunkAcrossThePhotoIsWiderThanItsPages) {
  // Shown at two thirds of its size, across the whole screen: each band's slice of it has more columns
  // than the photo.
  Box(canvas, {0, 0}, {1080, 390}).Add<UIImage>(Stripes(1662, 600));
  EXPECT_TRUE(IsAlike(CompareWithWindow(), 50));
}

TEST_F(PhotoTest, APictureTurnedAcrossTheBandsIsWholeWhereABandSamplesAllItsRows) {
  // Turned by an eighth, a band across its middle samples it from corner to corner, more rows than a band's
  // added page holds. Small enough for the window to turn it smoothly too.
  Box(canvas, {0, 0}, {600, 600}).Add<UIImage>(Stripes(600, 600)).node().SetAngle(45);
  EXPECT_TRUE(IsAlike(CompareWithWindow(), 50));
}

TEST_F(PhotoTest, PicturesAtTheirOwnSizeAreCopiedTexelForTexelAcrossThePage) {
  // Side by side in one band, their slices fill the page's columns one after another. The page is as wide
  // as the photo, no power of two, so that a texel's place on it times its width may fall a hair short.
  float left = -540;
  for (int width = 14; left + float(width) < 540; width += 2) {
    Box(canvas, {left + float(width) / 2, 0}, {float(width), 40}).Add<UIImage>(Stripes(width, 40));
    left += float(width);
  }
  EXPECT_TRUE(IsAlike(CompareWithWindow(), 0));
}

TEST(PngRowsTest, ReadsTheRowsAskedForAndTheSizeAloneAndRefusesWhatIsNoPicture) {
  Bitmap pixels(7, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 7; ++x) pixels.at(x, y) = {Uint8(y * 8), Uint8(x * 30), 77, Uint8(y % 3 * 100)};
  }
  const std::string png = pixels.EncodePng();
  int width = 0, height = 0;
  for (const auto& [first, count, rows] :
       {std::tuple(0, 30, 30), std::tuple(12, 5, 5), std::tuple(25, 10, 5)}) {
    const Bitmap read = Bitmap::DecodeRows(png, first, count, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(7, 30));
    ASSERT_EQ(read.height(), rows);
    EXPECT_TRUE(std::ranges::equal(read.pixels(), pixels.Cropped(0, first, 7, rows).pixels()))
        << "from row " << first;
  }
  EXPECT_TRUE(Bitmap::DecodeRows(png, 0, 0, width, height).empty());
  EXPECT_EQ(std::pair(width, height), std::pair(7, 30));
  for (const std::string& bad : {std::string("not a picture"), png.substr(0, png.size() / 2)}) {
    EXPECT_TRUE(Bitmap::DecodeRows(bad, 0, 30, width, height).empty());
  }
  EXPECT_EQ(width, 0);
}

TEST(PngRowsTest, RowsReadInBlocksAreTheRowsAskedForWhateverTheBlocksBecome) {
  Bitmap pixels(7, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 7; ++x) pixels.at(x, y) = {Uint8(y * 8), Uint8(x * 30), 77, Uint8(y % 3 * 100)};
  }
  const std::string png = pixels.EncodePng();
  // The last block short or not; one block for all; rows past the picture's end left out.
  for (const auto& [first, count, blockRows] :
       {std::tuple(0, 30, 8), std::tuple(4, 12, 4), std::tuple(12, 5, 20), std::tuple(25, 10, 2)}) {
    Bitmap read(7, 30);
    int width = 0, height = 0, next = first;
    Bitmap kept;
    Bitmap::DecodeRows(png, first, count, blockRows, width, height, [&](Bitmap& block, int at) {
      EXPECT_EQ(at, next);
      EXPECT_EQ(block.width(), 7);
      EXPECT_LE(block.height(), blockRows);
      for (int y = 0; y < block.height(); ++y) {
        std::copy_n(&block.at(0, y), 7, &read.at(0, at + y));
      }
      next = at + block.height();
      // What the taker does with the block does not reach the next one.
      kept = std::move(block);
    });
    EXPECT_EQ(std::pair(width, height), std::pair(7, 30));
    const int end = std::min(first + count, 30);
    EXPECT_EQ(next, end) << "from row " << first;
    EXPECT_TRUE(std::ranges::equal(read.Cropped(0, first, 7, end - first).pixels(),
                                   pixels.Cropped(0, first, 7, end - first).pixels()))
        << "from row " << first << " in blocks of " << blockRows;
  }
  for (const std::string& bad : {std::string("not a picture"), png.substr(0, png.size() / 2)}) {
    int width = 1, height = 1;
    Bitmap::DecodeRows(bad, 0, 30, 8, width, height, [](Bitmap&, int) {});
    EXPECT_EQ(width, 0);
  }
}

TEST(PngRowsTest, APictureThatDoesNotCompressEncodesWholeAndNothingEncodesToNothing) {
  // Noise compresses to more bytes than its pixels: the encoding grows across many writes.
  Bitmap pixels(300, 200);
  std::uint32_t state = 12345;
  for (Pixel& pixel : pixels.pixels()) {
    state = state * 1664525u + 1013904223u;
    pixel = {Uint8(state >> 24), Uint8(state >> 16), Uint8(state >> 8), 255};
  }
  const std::string png = pixels.EncodePng();
  EXPECT_GT(png.size(), pixels.pixels().size() * 3);
  const Bitmap read = Bitmap::Decode(png);
  ASSERT_EQ(std::pair(read.width(), read.height()), std::pair(300, 200));
  EXPECT_TRUE(std::ranges::equal(read.pixels(), pixels.pixels()));
  EXPECT_TRUE(Bitmap().EncodePng().empty());
}

}  // namespace
