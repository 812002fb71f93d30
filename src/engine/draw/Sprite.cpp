#include "engine/draw/Sprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <map>
#include <utility>

#include <SDL_thread.h>

#include "engine/base/Log.h"
#include "engine/draw/Bitmap.h"
#include "engine/files/Paths.h"

namespace {

/// In one block of the file's size, as a photo reads many pictures' files while it is short of memory.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream ? std::streamoff(stream.tellg()) : 0;
  std::string bytes(std::size_t(std::max<std::streamoff>(size, 0)), '\0');
  stream.seekg(0);
  if (!stream.read(bytes.data(), std::streamsize(bytes.size()))) return {};
  return bytes;
}

/// The smallest baked copy that has that many pixels for a canvas unit; see tools/bake-art.sh.
const char* SuffixFor(float zoom) {
  return zoom <= 0.5f ? ".low.png" : zoom <= 1 ? ".medium.png" : ".png";
}

/// How many pictures were read at each size, low, medium and full: most are read at the size that the whole
/// screen has, and close-ups at others.
std::array<int, 3>& ReadsBySize() {
  static std::array<int, 3> reads{};
  return reads;
}

/// Reads ahead that nobody took, as a picture was asked for at another size: they end on their own thread,
/// and are let go once they have, so that no frame waits for one.
std::vector<std::future<Bitmap>>& Unwanted() {
  static std::vector<std::future<Bitmap>> unwanted;
  return unwanted;
}

void LetGo(std::future<Bitmap> ahead) {
  auto& unwanted = Unwanted();
  std::erase_if(unwanted, [](const std::future<Bitmap>& read) {
    return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    unwanted.push_back(std::move(ahead));
}

/// The threads that read many pictures ahead, let go once they end.
std::vector<std::future<void>>& Readers() {
  static std::vector<std::future<void>> readers;
  return readers;
}

template <class Read>
void StartReader(Read read) {
  auto& readers = Readers();
  std::erase_if(readers, [](const std::future<void>& reader) {
    return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  readers.push_back(std::async(std::launch::async, std::move(read)));
}

/// A picture that fails to decode leaves SDL's error text in the thread's own store, which SDL frees only
/// for threads it made.
Bitmap DecodeBytesOnWorker(std::string_view bytes) {
  Bitmap pixels = Bitmap::Decode(bytes);
  SDL_TLSCleanup();
  return pixels;
}

Bitmap DecodeOnWorker(const std::string& file) {
  return DecodeBytesOnWorker(ReadBytes(file));
}

const char* UsualSuffix() {
  constexpr const char* Suffixes[] = {".low.png", ".medium.png", ".png"};
  const auto& reads = ReadsBySize();
  return Suffixes[std::ranges::max_element(reads) - reads.begin()];
}

unsigned NextId() {
  static unsigned last = 0;
  return ++last;
}

}  // namespace

struct Sprite::Data {
  unsigned id = 0;
  std::string name;
  Vec2 size{0}, pivot{0.5f};
  Insets slice;
  /// Without the extension.
  std::filesystem::path file;
  Bitmap pixels;
  /// PNG or JPEG, for a picture made while running whose pixels are given up once drawn.
  std::string encoded;
  bool isReported = false;
  /// The size it was last read at, as a suffix; null before its first read.
  const char* lastSuffix = nullptr;
  /// The file being read ahead, and its pixels to come.
  std::string aheadFile;
  std::future<Bitmap> ahead;

  bool exists() const { return size.x > 0; }
};

/// Every name that was baked or asked for.
class Sprite::Catalog {
public:
  static Catalog& Get() {
    static Catalog catalog;
    return catalog;
  }

  bool Has(std::string_view name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() && found->second->exists();
  }

  const std::shared_ptr<Data>& Intern(std::string_view name) {
    if (const auto found = _entries.find(name); found != _entries.end()) return found->second;
    auto data = std::make_shared<Data>();
    data->id = NextId();
    data->name = name;
    return _entries.emplace(name, std::move(data)).first->second;
  }

  void ReadManifest(const std::filesystem::path& folder) {
    std::ifstream manifest(folder / "manifest.txt");
    for (std::string name; manifest >> name;) {
      Data& data = *Intern(name);
      Vec2 pivot;
      manifest >> data.size.x >> data.size.y >> pivot.x >> pivot.y;
      manifest >> data.slice.left >> data.slice.top >> data.slice.right >> data.slice.bottom;
      data.pivot = {pivot.x / data.size.x, 1 - pivot.y / data.size.y};
      data.file = folder / name;
    }
  }

private:
  Catalog() { ReadManifest(Paths::bakedArt()); }

  std::map<std::string, std::shared_ptr<Data>, std::less<>> _entries;
};

Sprite::Sprite(std::string_view name) {
  if (!name.empty()) _data = Catalog::Get().Intern(name);
}

bool Sprite::Exists(std::string_view name) {
  return Catalog::Get().Has(name);
}

void Sprite::AddFolder(const std::filesystem::path& folder) {
  Catalog::Get().ReadManifest(folder);
}

Sprite Sprite::FromBitmap(Bitmap pixels, std::string name, std::string_view encoded) {
  if (pixels.empty()) {
    Log::Error("Cannot read the picture {}", name);
    return {};
  }
  Sprite sprite;
  sprite._data = std::make_shared<Data>();
  sprite._data->id = NextId();
  sprite._data->name = std::move(name);
  sprite._data->size = Vec2(pixels.width(), pixels.height());
  sprite._data->pixels = std::move(pixels);
  sprite._data->encoded = encoded;
  return sprite;
}

Sprite Sprite::FromBytes(std::string_view pngOrJpeg, std::string name) {
  return FromBitmap(Bitmap::Decode(pngOrJpeg), std::move(name), pngOrJpeg);
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
  return FromBytes(ReadBytes(file), file.string());
}

const Sprite::Data& Sprite::data() const {
  static const Data none;
  return _data ? *_data : none;
}

unsigned Sprite::id() const {
  return data().id;
}
const std::string& Sprite::name() const {
  return data().name;
}
Vec2 Sprite::size() const {
  return data().size;
}
Vec2 Sprite::pivot() const {
  return data().pivot;
}
Insets Sprite::slice() const {
  return data().slice;
}

Sprite Sprite::Variant(std::string_view variant) const {
  static std::string full;  // Kept, so that a blink allocates nothing.
  full.assign(name(), 0, name().find('@')).append("@").append(variant);
  return Exists(full) ? Sprite(full) : *this;
}

bool Sprite::Verify() const {
  if (!_data) return false;
  if (!_data->exists() && !std::exchange(_data->isReported, true)) {
    Log::Fault("Missing picture content/art/{}.svg", _data->name);
  }
  return _data->exists();
}

Bitmap Sprite::LoadPixels(float zoom) const {
  if (!Verify() || _data->isReported) return {};
  if (!_data->encoded.empty()) {
    // The pages hold them now; a later load reads the bytes again, unless they are being read already.
    if (!_data->pixels.empty()) return std::exchange(_data->pixels, {});
    if (std::future<Bitmap> ahead = std::move(_data->ahead); ahead.valid()) return ahead.get();
    return Bitmap::Decode(_data->encoded);
  }
  if (!_data->pixels.empty()) return _data->pixels;
  if (zoom < std::numeric_limits<float>::max()) ++ReadsBySize()[zoom <= 0.5f ? 0 : zoom <= 1 ? 1 : 2];
  if (zoom < std::numeric_limits<float>::max()) _data->lastSuffix = SuffixFor(zoom);
  const std::string file = _data->file.string() + SuffixFor(zoom);
  Bitmap pixels;
  if (std::future<Bitmap> ahead = std::move(_data->ahead); ahead.valid() && _data->aheadFile == file) {
    pixels = ahead.get();
  } else {
    LetGo(std::move(ahead));
    pixels = Bitmap::Decode(ReadBytes(file));
  }
  if (pixels.empty()) {
    _data->isReported = true;
    Log::Fault("Cannot read the picture {}", file);
  }
  return pixels;
}

Bitmap Sprite::LoadRows(float zoom, int first, int count, glm::ivec2& size) const {
  size = {0, 0};
  if (!Verify() || _data->isReported) return {};
  if (!_data->pixels.empty()) {
    const Bitmap& pixels = _data->pixels;
    size = {pixels.width(), pixels.height()};
    return count > 0 ? pixels.Cropped(0, first, pixels.width(), count) : Bitmap();
  }
  if (!_data->encoded.empty()) return Bitmap::DecodeRows(_data->encoded, first, count, size.x, size.y);
  const std::string file = _data->file.string() + SuffixFor(zoom);
  Bitmap rows = Bitmap::DecodeRows(ReadBytes(file), first, count, size.x, size.y);
  if (size.x <= 0 || size.y <= 0) {
    _data->isReported = true;
    Log::Fault("Cannot read the picture {}", file);
  }
  return rows;
}

void Sprite::LoadRows(float zoom, int first, int count, int blockRows, glm::ivec2& size,
                      const std::function<void(Bitmap&, int)>& take) const {
  size = {0, 0};
  if (!Verify() || _data->isReported) return;
  if (!_data->pixels.empty()) {
    const Bitmap& pixels = _data->pixels;
    size = {pixels.width(), pixels.height()};
    blockRows = std::max(blockRows, 1);
    for (int y = std::max(first, 0), end = std::min(first + count, size.y); y < end; y += blockRows) {
      Bitmap block = pixels.Cropped(0, y, size.x, std::min(blockRows, end - y));
      take(block, y);
    }
    return;
  }
  if (!_data->encoded.empty())
    return Bitmap::DecodeRows(_data->encoded, first, count, blockRows, size.x, size.y, take);
  const std::string file = _data->file.string() + SuffixFor(zoom);
  Bitmap::DecodeRows(ReadBytes(file), first, count, blockRows, size.x, size.y, take);
  if (size.x <= 0 || size.y <= 0) {
    _data->isReported = true;
    Log::Fault("Cannot read the picture {}", file);
  }
}

void Sprite::DecodeAhead() const {
  if (!Verify() || _data->isReported || !_data->pixels.empty() || _data->ahead.valid()) return;
  if (!_data->encoded.empty()) {
    std::promise<Bitmap> promise;
    _data->aheadFile.clear();
    _data->ahead = promise.get_future();
    // The reader holds the bytes until it has read them, and no longer.
    StartReader([data = std::shared_ptr<const Data>(_data), promise = std::move(promise)]() mutable {
      promise.set_value(DecodeBytesOnWorker(data->encoded));
      data.reset();
    });
    return;
  }
  _data->aheadFile = _data->file.string() + (_data->lastSuffix ? _data->lastSuffix : UsualSuffix());
  _data->ahead = std::async(std::launch::async, [file = _data->aheadFile] { return DecodeOnWorker(file); });
}

void Sprite::DecodeAhead(std::span<const Sprite> pictures, float zoom) {
  // A few threads, as each that decodes may keep a heap of its own.
  constexpr std::size_t Threads = 4;
  using Share = std::vector<std::pair<std::string, std::promise<Bitmap>>>;
  std::array<Share, Threads> shares;
  std::size_t next = 0;
  for (const Sprite& picture : pictures) {
    Data* data = picture._data.get();
    if (!picture.Verify() || data->isReported || !data->pixels.empty() || data->ahead.valid()) continue;
    if (!data->encoded.empty()) {
      picture.DecodeAhead();
      continue;
    }
    // Neither the usual size nor the last: after close-ups, or a piece seen enlarged in a menu, either may be
    // the larger copy, which the frame would not use.
    data->aheadFile = data->file.string() + SuffixFor(zoom);
    std::promise<Bitmap> promise;
    data->ahead = promise.get_future();
    shares[next++ % Threads].emplace_back(data->aheadFile, std::move(promise));
  }
  for (Share& share : shares) {
    if (share.empty()) continue;
    StartReader([share = std::move(share)]() mutable {
      for (auto& [file, promise] : share) promise.set_value(DecodeOnWorker(file));
    });
  }
}

bool Sprite::isBeingRead(float zoom) const {
  return isReadAhead(zoom) && _data->ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Sprite::ForgetReadAhead() const {
  if (_data) LetGo(std::move(_data->ahead));
}

bool Sprite::isReadAhead(float zoom) const {
  if (!_data || !_data->ahead.valid()) return false;
  // A picture made while running has the one size.
  if (!_data->encoded.empty()) return true;
  // Compared in place, as a frame asks this of each picture being read.
  const std::string_view ahead = _data->aheadFile, file = _data->file.native(), suffix = SuffixFor(zoom);
  return ahead.size() == file.size() + suffix.size() && ahead.starts_with(file) && ahead.ends_with(suffix);
}
