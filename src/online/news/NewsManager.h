#pragma once

#include <map>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "online/news/QorvNews.h"

/// The news fetched at start, and their pictures.
class NewsManager : public Component {
public:
  /// In the back end's order; empty until a fetch succeeds.
  std::vector<QorvNews> fetchedNews;

  void Setup();
  /// A failure is logged and keeps the earlier news.
  Routine<> FetchLatestNews();

  /// Something is unseen and meant for this version, or has gifts that were not received.
  bool HasUnreadNews() const;
  /// Null when no news announces that event.
  const QorvNews* GetEventNews(int eventId) const;

  /// From memory, else from the cache folder, else from the back end; no picture when all fail.
  Routine<Sprite> LoadSprite(std::string key);

private:
  Routine<Sprite> LoadFromFileOrService(std::string key);
  /// The picture's bytes as the back end serves them; empty when that fails.
  Routine<std::string> Download(std::string key);

  std::map<std::string, Sprite> _cachedSprites;
};
