/*
 * Turns the JSON that the operator wrote into news and rewards. `ParseQorvNewsJson` insists on a
 * key and a content and hands the rest to `ReadOptionalMembers`, where one bad member does not
 * spoil the others. Gifts inside news go through `ParseRewardJson`, which can also be used alone,
 * and both end in `CreateRewardFromIDict` for a single reward.
 */
#include "engine/base/Log.h"
#include "online/server/LooseJson.h"
#include "online/server/ServerManager.h"

namespace {

using namespace LooseJson;

/// Fills the field from an optional member; an unreadable one is logged and leaves the field alone.
bool ReadMember(const Json& body, const char* name, auto& field, auto read, const char* complaint) {
  // An absent member is no error and is not logged. The check must come first, since `[]` on a
  // const object may not be used with a missing key.
  if (!body.contains(name)) return false;
  const auto value = read(body[name]);
  if (value) field = *value;
  if (!value && complaint) Log::Error("{}{}", complaint, AsText(body[name]));
  return value.has_value();
}

std::optional<NewsFormatType> AsNewsType(const Json& value) {
  return ParseEnum<NewsFormatType>(AsText(value));
}

std::optional<QorvVersion> AsVersion(const Json& value) {
  return QorvVersion::TryParse(AsText(value));
}

// Going through text accepts a gift written as nested JSON as well as one quoted as a string. An
// empty list counts as unreadable, so the caller logs it and leaves the field alone.
std::optional<std::vector<QorvReward>> AsGifts(const Json& value) {
  auto rewards = ServerManager::ParseRewardJson(AsText(value));
  return rewards && !rewards->empty() ? rewards : std::nullopt;
}

/// By name, or by a number written as a text.
std::optional<RewardType> AsRewardType(const Json& value) {
  // A bare 3 is refused, while "3" is accepted.
  if (!value.is_string()) return std::nullopt;
  const auto number = AsInt(value);
  return ParseEnum<RewardType>(number ? EnumName(static_cast<RewardType>(*number)) : AsText(value));
}

void ReadOptionalMembers(const Json& body, QorvNews& news) {
  ReadMember(body, "imageKeys", news.imageKeys, AsTextList, "imageKeys のキャストに失敗: ");
  ReadMember(body, "links", news.links, AsTextList, "links のキャストに失敗: ");
  // No complaint is given here, so an unknown type passes without a log entry.
  ReadMember(body, "type", news.type, AsNewsType, nullptr);
  ReadMember(body, "version", news.version, AsVersion, "version 情報の解析に失敗: ");
  ReadMember(body, "forceShow", news.forceShow, AsBool, "forceShow のキャストに失敗");
  ReadMember(body, "eventId", news.eventId, AsInt, "eventId のキャストに失敗");
  ReadMember(body, "gift", news.gifts, AsGifts, "gift のキャストに失敗");
  if (body.contains("emergency")) Log::Info("emergencyがある");
  // Tells whether the value could be read, not what it is: a readable false also logs the success.
  if (ReadMember(body, "emergency", news.emergency, AsBool, "emergency のキャストに失敗"))
    Log::Info("パース成功");
}

}  // namespace

std::optional<QorvNews> ServerManager::ParseQorvNewsJson(std::string_view body,
                                                         const platform::NewsItem& item) {
  const Json json = Parse(body);
  // Text that is no JSON throws, while valid JSON without the two required members gives none;
  // callers have to handle both.
  if (json.is_discarded()) throw std::runtime_error("invalid JSON");
  if (!json.contains("key") || !json.contains("content")) return std::nullopt;
  QorvNews news{item.newsId, item.title, item.timestamp, AsText(json["key"]), AsText(json["content"])};
  ReadOptionalMembers(json, news);
  return news;
}

std::optional<std::vector<QorvReward>> ServerManager::ParseRewardJson(std::string_view text) {
  const Json json = Parse(text);
  if (!json.is_array()) {
    // Text that is no JSON also lands here and gives none, because `contains` is false for
    // anything but an object.
    const auto reward = CreateRewardFromIDict(json);
    return reward ? std::optional(std::vector{*reward}) : std::nullopt;
  }
  std::vector<QorvReward> rewards;
  for (const Json& entry : json) {
    // Bad entries are dropped silently: a valid reward followed by 7 gives one reward, and a list
    // of nothing but bad entries gives an empty list, not none.
    if (const auto reward = CreateRewardFromIDict(entry)) rewards.push_back(*reward);
  }
  return rewards;
}

std::optional<QorvReward> ServerManager::CreateRewardFromIDict(const Json& object) {
  if (!object.contains("rewardType") || !object.contains("rewardId") || !object.contains("rewardValue"))
    return std::nullopt;
  const auto type = AsRewardType(object["rewardType"]);
  const auto id = AsInt(object["rewardId"]);
  const auto amount = AsInt(object["rewardValue"]);
  // One unreadable part rejects the whole reward, so no half-filled one gets out.
  return type && id && amount ? std::optional(QorvReward(*type, *id, *amount)) : std::nullopt;
}
