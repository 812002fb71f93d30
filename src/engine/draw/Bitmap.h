#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One pixel, its colour not multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top down.
class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads PNG or JPEG data; anything else gives an empty bitmap.
  static Bitmap Decode(std::string_view bytes);
  /// Only the rows from `first` on, `count` of them or as many as there are, reading a PNG row by row so that
  /// the whole picture is never held; other data is decoded whole and cut. `width` and `height` receive the
  /// whole picture's size, 0 when it cannot be read. A `count` of 0 reads only the size.
  static Bitmap DecodeRows(std::string_view bytes, int first, int count, int& width, int& height);
  /// The same rows, read in one pass and handed to `take` `blockRows` at a time (the last block may have
  /// fewer), each with the number of its first row, so that only a block is held at once. `take` may change
  /// the bitmap it is handed. A corrupt PNG may hand some blocks twice.
  static void DecodeRows(std::string_view bytes, int first, int count, int blockRows, int& width, int& height,
                         const std::function<void(Bitmap&, int)>& take);

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _pixels.empty(); }
  std::span<Pixel> pixels() { return _pixels; }
  std::span<const Pixel> pixels() const { return _pixels; }
  Pixel& at(int x, int y) { return _pixels[y * _width + x]; }
  Pixel at(int x, int y) const { return _pixels[y * _width + x]; }

  /// The part that lies inside the given rectangle, measured from the top left.
  Bitmap Cropped(int x, int y, int width, int height) const;
  /// Filters so that every pixel counts and transparent ones leave no fringe.
  void Resize(int width, int height);
  /// Gives transparent pixels the colour of a neighbour, so that smooth sampling does not darken edges.
  void BleedEdges();

  std::string EncodePng() const;
  /// Logs an error and returns false when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

private:
  Bitmap Stretched(int width, int height) const;

  int _width = 0, _height = 0;
  std::vector<Pixel> _pixels;
};
