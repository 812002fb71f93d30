#include "online/news/NewsManager.h"

#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/draw/Bitmap.h"
#include "engine/files/Paths.h"
#include "flow/Mgr.h"
#include "flow/version/VersionManager.h"
#include "online/server/ServerManager.h"
#include "platform/service/ServiceClient.h"

namespace {

constexpr int NewsCount = 10;

/// The key comes from the server: flattened into one name, it cannot lead out of the cache folder.
std::optional<Path> CacheFile(std::string key) {
  std::ranges::replace_if(
      key, [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; }, '_');
  if (key.empty() || key.starts_with('.')) return std::nullopt;
  return Paths::cache() / key;
}

Sprite Decode(std::string_view bytes, const std::string& key) {
  Bitmap pixels = Bitmap::Decode(bytes);
  return pixels.empty() ? Sprite() : Sprite::FromBitmap(std::move(pixels), key, bytes);
}

Sprite ReadCached(const Path& file, const std::string& key) try {
  const auto bytes = FileSystem::Current().Read(file);
  return bytes ? Decode(*bytes, key) : Sprite();
} catch (const FileError& error) {
  Log::Warning("{}", error.what());
  return {};
}

/// The bytes are kept as they came: encoding the picture again would cost the frame that shows it some 40 ms.
void WriteCached(const Path& file, std::string_view bytes) try {
  FileSystem::Current().CreateFolder(file.parent_path());
  FileSystem::Current().Replace(file, bytes, FileSystem::Flush::No);
} catch (const FileError& error) {
  Log::Warning("{}", error.what());
}

bool IsUnread(const QorvNews& news) {
  if (!Mgr::Save().cached().newsKeys.contains(news.key) && news.isValid(Mgr::Version().currentVersion()))
    return true;
  return !news.gifts.empty() && !Mgr::Save().flag().newsGiftReceivedKeys.contains(news.key);
}

}  // namespace

void NewsManager::Setup() {
  _cachedSprites.clear();
  fetchedNews.clear();
}

Routine<> NewsManager::FetchLatestNews() {
  auto answer = co_await Mgr::Server().GetNewsList(NewsCount);
  if (answer.isError) {
    Log::Error("{}", answer.errorName());
  } else {
    fetchedNews = std::move(answer.content);
  }
}

bool NewsManager::HasUnreadNews() const {
  return std::ranges::any_of(fetchedNews, IsUnread);
}

const QorvNews* NewsManager::GetEventNews(int eventId) const {
  for (const QorvNews& news : fetchedNews) {
    if (news.type == NewsFormatType::Event && news.eventId == eventId) return &news;
  }
  return nullptr;
}

Routine<Sprite> NewsManager::LoadSprite(std::string key) {
  if (_cachedSprites.contains(key)) co_return _cachedSprites.at(key);
  // On the manager, so that a download is kept even when the popup that asked for it closes.
  co_return co_await StartRoutine(LoadFromFileOrService(std::move(key)));
}

Routine<Sprite> NewsManager::LoadFromFileOrService(std::string key) {
  const auto file = CacheFile(key);
  if (!file) co_return Sprite();
  Sprite sprite = ReadCached(*file, key);
  // A cache file that is no picture (cut short, or damaged) is fetched again and replaced: it would otherwise
  // stand in for the picture for good.
  if (!sprite) {
    const std::string bytes = co_await Download(key);
    sprite = bytes.empty() ? Sprite() : Decode(bytes, key);
    if (sprite) WriteCached(*file, bytes);
  }
  if (sprite) _cachedSprites[key] = sprite;
  co_return sprite;
}

Routine<std::string> NewsManager::Download(std::string key) {
  const auto address = co_await Mgr::Server().GetContentUrl(key);
  if (address.isError) {
    Log::Error("{}", address.errorName());
    co_return std::string();
  }
  auto download = co_await platform::Service().Download(address.content);
  if (download.isError) Log::Info("{}", download.errorReport());
  co_return download.isError ? std::string() : std::move(download.content);
}
