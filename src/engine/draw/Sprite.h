#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

class Bitmap;

/// A picture, as a cheap value. Naming one loads nothing: its pixels are read when it is first drawn.
class Sprite {
public:
  static constexpr float UnitsPerWorldUnit = 80;

  Sprite() = default;
  /// "icon/coin" is content/art/icon/coin.svg; the empty name is no picture.
  Sprite(std::string_view name);
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  Sprite(const char* name) : Sprite(std::string_view(name)) {}

  static bool Exists(std::string_view name);
  /// Pictures made while running, one canvas unit a pixel. Bad data logs an error and gives no picture.
  /// Given the bytes that `pixels` were read from, the picture keeps those instead once it is first drawn,
  /// and reads them again when it is drawn anew.
  static Sprite FromBitmap(Bitmap pixels, std::string name = "bitmap", std::string_view encoded = {});
  static Sprite FromBytes(std::string_view pngOrJpeg, std::string name);
  static Sprite FromFile(const std::filesystem::path& file);
  /// Makes the pictures of another baked folder known, besides the one next to the program.
  static void AddFolder(const std::filesystem::path& folder);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& name() const;
  /// In canvas units; zero for a missing picture.
  Vec2 size() const;
  Vec2 worldSize() const { return size() / UnitsPerWorldUnit; }
  /// As a fraction of the size, from the bottom left.
  Vec2 pivot() const;
  /// The unstretched margins of a nine-slice picture, in canvas units.
  Insets slice() const;
  /// The variant "<name>@<variant>" where one is baked, else this picture.
  Sprite Variant(std::string_view variant) const;

  /// Whether there is something to draw. A missing picture is logged, once.
  bool Verify() const;
  /// Reads the pixels, at least so many a canvas unit if there are. A corrupt file is logged once and gives
  /// none.
  Bitmap LoadPixels(float zoom = std::numeric_limits<float>::max()) const;
  /// Some rows of the pixels that `LoadPixels(zoom)` gives, from `first` on, `count` of them or as many as
  /// there are, read without holding the rest; `size` receives the size of them all. A `count` of 0 reads
  /// only the size.
  Bitmap LoadRows(float zoom, int first, int count, glm::ivec2& size) const;
  /// The same rows, read in one pass and handed to `take` `blockRows` at a time (see `Bitmap::DecodeRows`).
  void LoadRows(float zoom, int first, int count, int blockRows, glm::ivec2& size,
                const std::function<void(Bitmap&, int)>& take) const;
  /// Starts reading the pixels on another thread, for a large picture that is about to be shown: at the
  /// size it was last read at, or, the first time, at the size that most pictures are read at. The frame
  /// that next reads it at that size takes them as they are; one that reads another size does not wait
  /// for them. They are kept until it is next read. A picture made from bytes whose pixels the pages took
  /// reads its bytes again, whatever the size.
  void DecodeAhead() const;
  /// The same for many pictures at once, such as a room about to be shown, on a few threads between them,
  /// each at the size that `LoadPixels(zoom)` gives.
  static void DecodeAhead(std::span<const Sprite> pictures, float zoom);
  /// Whether pixels for that size are being read ahead and are not in hand yet.
  bool isBeingRead(float zoom) const;
  /// Lets go of pixels read ahead that no frame took, as the picture was never shown.
  void ForgetReadAhead() const;
  /// Whether pixels read ahead at the size that `LoadPixels(zoom)` gives are in hand or on their way.
  bool isReadAhead(float zoom) const;
  /// Unique to this picture for the whole run; 0 for none.
  unsigned id() const;

private:
  struct Data;
  class Catalog;

  const Data& data() const;

  std::shared_ptr<Data> _data;
};

/// A renderer's sprite field. It reports a missing picture when assigned, so runs that never draw notice too.
class SpriteSlot : public Sprite {
public:
  SpriteSlot& operator=(Sprite sprite) {
    sprite.Verify();
    Sprite::operator=(std::move(sprite));
    return *this;
  }
};
