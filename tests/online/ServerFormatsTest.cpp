/*
 * Pins down the numbers and JSON texts exchanged with the server, calling the static packers and
 * parsers without a login. Faulty parts of a list or news body are skipped or fall back to
 * defaults, a record without its required parts gives an empty result, and broken news JSON
 * throws.
 */
#include <gtest/gtest.h>

#include "online/server/ServerManager.h"

namespace {

TEST(ServerFormats, ALastLoginPacksToTheMinute) {
  const int packed = PlayerStatistics::CreateLastLoginValue(DateTime(2025, 3, 5, 19, 8, 59));
  // The minute takes the lowest 6 bits, then come 6 for the hour, 6 for the day, 4 for the month,
  // and the years since 2000 on top. The 59 seconds are dropped.
  EXPECT_EQ(packed, 8 + 19 * 64 + 5 * 4096 + 3 * 262144 + 25 * 4194304);
  EXPECT_EQ(PlayerStatistics::FromLastLogin(packed), DateTime(2025, 3, 5, 19, 8));
}

TEST(ServerFormats, RewardsAreReadOneByOne) {
  const std::string coin = R"({"rewardType":"Coin","rewardId":"-1","rewardValue":100})";
  // The number is how many rewards are read, and -1 stands for no list at all. Inside an array a
  // bad entry is only skipped, so two of four remain, while a bad object on its own fails.
  // 3000000000 exceeds an int, and the deep nesting must fail without exhausting the stack.
  const std::pair<std::string, int> cases[] = {
      {coin, 1},
      {"[" + coin + R"(,{"rewardType":"Gem"},7,)" + coin + "]", 2},
      {"[]", 0},
      {R"({"rewardType":"2","rewardId":-1,"rewardValue":1})", 1},
      {R"({"rewardType":2,"rewardId":-1,"rewardValue":1})", -1},
      {R"({"rewardType":"coin","rewardId":-1,"rewardValue":1})", -1},
      {R"({"rewardType":"Coin","rewardId":-1,"rewardValue":3000000000})", -1},
      {std::string(100000, '[') + std::string(100000, ']'), -1},
      {"coins, please", -1},
  };
  for (const auto& [text, count] : cases) {
    const auto rewards = ServerManager::ParseRewardJson(text);
    EXPECT_EQ(rewards ? std::ssize(*rewards) : -1, count) << text.substr(0, 100);
  }
}

TEST(ServerFormats, ANewsBodyNeedsOnlyItsKeyAndContent) {
  const auto parse = [](const char* body) { return ServerManager::ParseQorvNewsJson(body, {}); };
  EXPECT_FALSE(parse(R"({"key":"a"})"));
  EXPECT_THROW(parse("{"), std::runtime_error);

  const auto sloppy =
      parse(R"({"key":7,"content":"","eventId":"abc","imageKeys":"x","type":"Party","gift":[]})");
  EXPECT_EQ(sloppy->key, "7");
  EXPECT_EQ(sloppy->eventId, -1);
  EXPECT_TRUE(sloppy->imageKeys.empty() && sloppy->gifts.empty() && sloppy->type == NewsFormatType::Simple);

  const auto full =
      parse(R"({"key":"a","content":"b","type":"Event","eventId":"3","forceShow":"TRUE","version":"1.2.3"})");
  EXPECT_TRUE(full->type == NewsFormatType::Event && full->eventId == 3 && full->forceShow);
  // News for 1.2.3 suits release-1.2.3 but not Beta-9.9.9, although that number is higher.
  EXPECT_TRUE(full->isValid(QorvVersion("release-1.2.3")));
  EXPECT_FALSE(full->isValid(QorvVersion("Beta-9.9.9")));
}

TEST(ServerFormats, AnIncompleteBackupOrRestoreRecordIsNone) {
  EXPECT_FALSE(ServerManager::ParseBackupJson(R"({"key":"A"})"));
  EXPECT_FALSE(ServerManager::ParseBackupJson(R"({"key":"A","executedDate":"soon"})"));
  // Year 1 equals a default DateTime, yet it is a date that was read and not a missing one.
  EXPECT_EQ(
      ServerManager::ParseBackupJson(R"({"key":"A","executedDate":"0001/01/01 00:00:00"})")->executedDate,
      DateTime());
  EXPECT_FALSE(ServerManager::ParseRestoreInfoJson(R"({"userId":"A","isForce":"yes"})"));
  EXPECT_TRUE(ServerManager::ParseRestoreInfoJson(R"({"userId":"A","isForce":"True"})")->isForce);
}

}  // namespace
