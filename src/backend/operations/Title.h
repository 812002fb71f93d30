#pragma once

#include "backend/operations/Call.h"

/// What is the same for every player: the time, settings and schedules, news and their pictures.
namespace backend::title {

Json ReadTime(const Call& call);
Json ReadData(const Call& call);
Json ReadNews(const Call& call);
Json ReadContentUrl(const Call& call);

std::string Download(const Content& content, const std::string& key);

}  // namespace backend::title
