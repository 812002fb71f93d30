#include "engine/draw/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <exception>

#include "engine/base/Log.h"
#include "engine/draw/SdlSurface.h"
#include "engine/files/FileSystem.h"

namespace {

void Unpremultiply(std::span<Pixel> pixels) {
  for (Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    const int alpha = pixel->a;
    if (alpha == 0 || alpha == 255) continue;
    const auto restore = [alpha](int value) {
      return std::uint8_t(value < alpha ? value * 255 / alpha : 255);
    };
    *pixel = {restore(pixel->r), restore(pixel->g), restore(pixel->b), pixel->a};
  }
}

SdlOwned<SDL_Surface> ReadImage(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* image = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                       : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                           : nullptr;
  SDL_RWclose(stream);
  return SdlOwned<SDL_Surface>(image);
}

struct PngSource {
  std::string_view bytes;
  std::size_t offset = 0;
};

void ReadPng(png_structp png, png_bytep into, png_size_t length) {
  auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  if (length > source.bytes.size() - source.offset) png_error(png, "the data ends early");
  std::memcpy(into, source.bytes.data() + source.offset, length);
  source.offset += length;
}

/// Where rows read go a few at a time: `next` is asked for the place of the first, then handed each block
/// filled and asked for the place of the next, or null to stop.
struct RowBlocks {
  int rows;
  Pixel* (*next)(void* context, int first, int count);
  void* context;
};

/// Whether the PNG was read, as far as asked; `into` has a row for each of `rows`' from `first` on, where
/// asked, or `blocks` takes them. A corrupt file leaves the rows read so far. Nothing here may need a
/// destructor, for libpng reports errors by a long jump.
bool ReadPngRows(std::string_view bytes, int first, int count, Pixel* into, std::size_t capacity,
                 std::vector<png_byte>& row, int& width, int& height, const RowBlocks* blocks = nullptr) {
  // Errors come back as a false result, unlogged: the whole picture's decoding then reports them.
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
      [](png_structp, png_const_charp) {});
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  PngSource source{bytes};
  volatile bool isRead = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &source, ReadPng);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (png_set_interlace_handling(png) == 1) {
      png_read_update_info(png, info);
      width = int(png_get_image_width(png, info));
      height = int(png_get_image_height(png, info));
      if (png_get_rowbytes(png, info) == std::size_t(width) * sizeof(Pixel)) {
        const int last = std::min(height, first + count);
        const int held = blocks ? std::min(blocks->rows, last - first) : last - first;
        // The caller sizes `into` once the size is known, so a first call with no rows only reads the header.
        if (count == 0 || std::size_t(std::max(held, 0)) * std::size_t(width) <= capacity) {
          row.resize(std::size_t(width) * sizeof(Pixel));
          int blockFirst = first;
          if (blocks && count > 0) into = blocks->next(blocks->context, first, 0);
          for (int y = 0; y < last && (y < first || into); ++y) {
            const std::size_t at = std::size_t(y - blockFirst) * width;
            png_read_row(png, y >= first ? reinterpret_cast<png_bytep>(into + at) : row.data(), nullptr);
            if (blocks && y >= first && (y + 1 - blockFirst == blocks->rows || y + 1 == last)) {
              into = blocks->next(blocks->context, blockFirst, y + 1 - blockFirst);
              blockFirst = y + 1;
            }
          }
          isRead = true;
        }
      }
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return isRead;
}

/// A stream that writes into `bytes`, which grow as needed; it reads nothing.
SDL_RWops* IntoString(std::string& bytes) {
  struct Into {
    std::string* bytes;
    std::size_t at = 0;
  };
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = new Into{&bytes};
  stream->size = [](SDL_RWops* context) {
    return Sint64(static_cast<Into*>(context->hidden.unknown.data1)->bytes->size());
  };
  stream->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
    Into& at = *static_cast<Into*>(context->hidden.unknown.data1);
    const Sint64 from = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? Sint64(at.at)
                                                : Sint64(at.bytes->size());
    if (from + offset < 0) return SDL_SetError("Seeking before the start of the bytes");
    at.at = std::size_t(from + offset);
    return from + offset;
  };
  stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  stream->write = [](SDL_RWops* context, const void* data, std::size_t size, std::size_t count) {
    Into& at = *static_cast<Into*>(context->hidden.unknown.data1);
    const std::size_t length = size * count;
    if (at.at + length > at.bytes->size()) at.bytes->resize(at.at + length);
    std::memcpy(at.bytes->data() + at.at, data, length);
    at.at += length;
    return count;
  };
  stream->close = [](SDL_RWops* context) {
    delete static_cast<Into*>(context->hidden.unknown.data1);
    SDL_FreeRW(context);
    return 0;
  };
  return stream;
}

}  // namespace

Bitmap Bitmap::DecodeRows(std::string_view bytes, int first, int count, int& width, int& height) {
  width = height = 0;
  first = std::max(first, 0);
  std::vector<png_byte> row;
  Bitmap result;
  if (bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0 &&
      ReadPngRows(bytes, 0, 0, nullptr, 0, row, width, height)) {
    const int rows = std::clamp(height - first, 0, std::max(count, 0));
    if (rows == 0) return {};
    result = Bitmap(width, rows);
    if (ReadPngRows(bytes, first, rows, result._pixels.data(), result._pixels.size(), row, width, height))
      return result;
  }
  // Interlaced or not a PNG: the whole picture, cut.
  const Bitmap whole = Decode(bytes);
  width = whole.width();
  height = whole.height();
  return count > 0 ? whole.Cropped(0, first, whole.width(), count) : Bitmap();
}

void Bitmap::DecodeRows(std::string_view bytes, int first, int count, int blockRows, int& width, int& height,
                        const std::function<void(Bitmap&, int)>& take) {
  width = height = 0;
  first = std::max(first, 0);
  blockRows = std::max(blockRows, 1);
  std::vector<png_byte> row;
  if (bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0 &&
      ReadPngRows(bytes, 0, 0, nullptr, 0, row, width, height)) {
    const int rows = std::clamp(height - first, 0, std::max(count, 0));
    if (rows == 0) return;
    struct Taking {
      const std::function<void(Bitmap&, int)>& take;
      int width, rows;
      Bitmap block;
      std::exception_ptr failure;
    } taking{take, width, std::min(blockRows, rows), {}, {}};
    const auto next = [](void* context, int at, int filled) -> Pixel* {
      Taking& into = *static_cast<Taking*>(context);
      try {
        if (filled > 0) {
          if (filled < into.block.height()) into.block = into.block.Cropped(0, 0, into.width, filled);
          into.take(into.block, at);
        }
        // `take` may have changed the block, or moved its pixels away.
        if (into.block.width() != into.width || into.block.height() != into.rows ||
            into.block._pixels.size() != std::size_t(into.width) * std::size_t(into.rows))
          into.block = Bitmap(into.width, into.rows);
        return into.block._pixels.data();
      } catch (...) {
        into.failure = std::current_exception();
        return nullptr;
      }
    };
    const RowBlocks blocks{taking.rows, next, &taking};
    const bool isRead = ReadPngRows(bytes, first, rows, nullptr, std::size_t(taking.rows) * width, row, width,
                                    height, &blocks);
    if (taking.failure) std::rethrow_exception(taking.failure);
    if (isRead) return;
  }
  // Interlaced, corrupt or not a PNG: the whole picture, cut, each block handed over again if need be.
  const Bitmap whole = Decode(bytes);
  width = whole.width();
  height = whole.height();
  for (int y = first, end = std::min(first + std::max(count, 0), height); y < end; y += blockRows) {
    Bitmap block = whole.Cropped(0, y, width, std::min(blockRows, end - y));
    take(block, y);
  }
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(std::size_t(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  const auto image = ReadImage(bytes);
  if (!image) return {};
  Bitmap result(image->w, image->h);
  SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(image.get(), nullptr, SurfaceOver(result).get(), nullptr);
  return result;
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  const int left = std::max(x, 0), right = std::min(x + width, _width);
  const int top = std::max(y, 0), bottom = std::min(y + height, _height);
  if (left >= right || top >= bottom) return {};
  Bitmap result(right - left, bottom - top);
  for (int row = top; row < bottom; ++row) {
    std::copy_n(&_pixels[row * _width + left], result._width, &result.at(0, row - top));
  }
  return result;
}

void Bitmap::Resize(int width, int height) {
  if (empty() || (width == _width && height == _height)) return;
  // SDL knows only this format, but all that matters is that alpha is the last byte.
  SDL_PremultiplyAlpha(_width, _height, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), _width * 4,
                       SDL_PIXELFORMAT_ARGB8888, _pixels.data(), _width * 4);
  // A linear filter skips no pixel as long as one step at most halves the size.
  while (_width != width || _height != height) {
    *this = Stretched(std::max(width, (_width + 1) / 2), std::max(height, (_height + 1) / 2));
  }
  Unpremultiply(_pixels);
}

Bitmap Bitmap::Stretched(int width, int height) const {
  Bitmap result(width, height);
  SDL_SoftStretchLinear(SurfaceOver(*this).get(), nullptr, SurfaceOver(result).get(), nullptr);
  return result;
}

void Bitmap::BleedEdges() {
  const int count = int(_pixels.size());
  Pixel* pixels = _pixels.data();
  for (const int step : {1, _width}) {
    for (int i = step; i < count; ++i) {
      Pixel &one = pixels[i - step], &other = pixels[i];
      if (one.a == 0 && other.a != 0) one = {other.r, other.g, other.b, 0};
      if (one.a != 0 && other.a == 0) other = {one.r, one.g, one.b, 0};
    }
  }
}

std::string Bitmap::EncodePng() const {
  // The bytes grow as they are written: room for the worst case would be five times the pixels, a photo's
  // 7 MB for a moment, where the encoded picture is a small part of that.
  std::string bytes;
  SDL_RWops* stream = IntoString(bytes);
  const bool isEncoded = stream && !empty() && IMG_SavePNG_RW(SurfaceOver(*this).get(), stream, 0) == 0;
  if (stream) SDL_RWclose(stream);
  if (!isEncoded) bytes.clear();
  return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  try {
    const std::string bytes = EncodePng();
    if (bytes.empty()) throw FileError(file.string() + ": nothing to encode");
    FileSystem::Current().Replace(file, bytes, FileSystem::Flush::No);
    return true;
  } catch (const FileError& error) {
    Log::Error("Cannot save a picture: {}", error.what());
    return false;
  }
}
