#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/types/ServerClock.h"
#include "engine/scene/Component.h"
#include "online/friends/CachedFriendList.h"
#include "online/friends/CachedUserCandidates.h"
#include "online/friends/LikesReport.h"
#include "online/gifts/QorvGift.h"
#include "online/news/QorvNews.h"
#include "online/server/PlayerRecords.h"
#include "online/server/PlayerStatistics.h"
#include "platform/service/ConnRes.h"

namespace platform {
class ServiceClient;
}

/// The game's client of the back end. An operation is a routine that ends with exactly one answer; it
/// never retries, and leaves it to the caller to tell the player. An empty player id means my own.
///
///     const auto login = co_await Mgr::Server().Login(userId, true);
///     if (login.isError) co_await ShowError(login.errorName());
///
/// Operations that return nothing go on by themselves, whatever becomes of the caller.
class ServerManager : public Component, private ServerClock {
public:
  /// Puts the present login back when it ends, whoever logged in meanwhile. That takes no call to the back
  /// end, so it cannot fail and leave this game uploading to another player's account.
  class [[nodiscard]] LoginScope {
  public:
    explicit LoginScope(ServerManager& server);
    LoginScope(const LoginScope&) = delete;
    ~LoginScope();

  private:
    Handle<ServerManager> _server;
    Handle<platform::ServiceClient> _service;
    std::string _token, _backendId;
    platform::EntityKey _entity;
  };

  static constexpr const char* VC_GemCode = "GM";

  CachedFriendList friendList;
  CachedUserCandidates userCandidates;
  LikesReport likesReport;

  /// Starts with empty caches.
  void Setup();

  // Login and clock: ServerManager.cpp
  Routine<ConnRes<platform::LoginAnswer>> Login(std::string customId, bool createAccount);
  Routine<ConnRes<platform::TimeAnswer>> FetchServerTime();
  bool isLoggedIn() const;
  const std::string& myBackendId() const { return _myBackendId; }
  const platform::EntityKey& myEntity() const { return _myEntity; }
  bool hasServerTimeFetched() const { return _hasServerTimeFetched; }
  /// The fetched time plus the whole seconds that the game has been running; the device's calendar has
  /// no say in it. Before the fetch these log an error and count from the zero date.
  DateTime Now() const { return Elapse(_appStartTime); }
  DateTime Now_Utc() const { return Elapse(_appStartUtcTime); }
  DateTime appStartTime() const;

  // Player data: ServerPlayerData.cpp
  Routine<ConnRes<>> UpdateUserData(SaveManager& save);
  Routine<ConnRes<platform::DataAnswer>> FetchUserData(std::string playerId = "");
  Routine<ConnRes<platform::DataAnswer>> FetchMetaData(std::string playerId = "");
  Routine<ConnRes<platform::DataAnswer>> GetUserData(std::string playerId, std::vector<std::string> keys);
  Routine<ConnRes<>> UpdateBackupInfo(std::string key, DateTime executedDate);
  /// For these two, an absent or unreadable record is no error.
  Routine<ConnRes<std::optional<BackupInfo>>> FetchBackupData(std::string playerId = "");
  /// The operator's restore order stays until ClearRestoreInfo, once it is carried out or declined.
  Routine<ConnRes<std::optional<RestoreInfo>>> FetchRestoreInfo(std::string playerId = "");
  Routine<ConnRes<>> ClearRestoreInfo();
  void UpdateLayoutData();
  /// Under the connecting overlay.
  Routine<ConnRes<>> UpdateLayoutDataAsync();
  /// These two upload a copy of the record without its mark as the main pet; the record keeps it.
  Routine<ConnRes<>> UpdateRoomNewsData(std::shared_ptr<OneCharaData> chara);
  static std::string CreateRoomNewsData(std::shared_ptr<OneCharaData> chara);
  Routine<ConnRes<RoomNewsData>> GetRoomNewsData(std::string playerId);
  /// Fails without a code when no like ever came, and with `Unknown` when none came since the clearing.
  Routine<ConnRes<LikesMap>> FetchLikes();
  Routine<bool> ClearLikeData();
  Routine<ConnRes<std::shared_ptr<UserRoomInfo>>> GetUserRoomInfo(std::string playerId);
  Routine<ConnRes<std::shared_ptr<UserRoomInfo>>> GetUserRoomInfo(std::shared_ptr<QorvUserInfo> user);
  static std::optional<BackupInfo> ParseBackupJson(std::string_view text);
  static std::optional<RestoreInfo> ParseRestoreInfoJson(std::string_view text);

  // Statistics: ServerStatistics.cpp
  /// The save data's numbers as they are now, ready for upload.
  PlayerStatistics CurrentStatistics() const;
  void UpdateStatistics(PlayerStatistics statistics);
  Routine<ConnRes<>> UpdateStatisticsAsync(PlayerStatistics statistics);
  Routine<ConnRes<>> UpdateProfileIconAsync(int newProfileIconId);
  /// Brings my likes and followers into the user data, unsaved. A failure changes nothing.
  Routine<> FetchStatistic();
  void SendLastLogin();
  Routine<ConnRes<>> UpdateRoomPermission(bool isPublic);
  Routine<ConnRes<platform::LeaderboardAnswer>> GetLeaderboardUsers(int maxNumber, std::string statisticName,
                                                                    int startPosition);
  /// The latest first, without me.
  Routine<ConnRes<UserInfoList>> GetRecentLoginUsers(int number, int startPosition);

  // Other players: ServerSocial.cpp and ServerFollowFlow.cpp
  Routine<ConnRes<platform::FriendsAnswer>> GetFriendListResult();
  /// Those with any of the tags.
  Routine<ConnRes<UserInfoList>> GetFriendList(std::vector<std::string> tags);
  Routine<ConnRes<platform::ProfileAnswer>> GetUserProfile(std::string playerId);
  Routine<ConnRes<std::shared_ptr<QorvUserInfo>>> GetUserInfo(std::string playerId);
  Routine<ConnRes<platform::Profile>> GetAccountInfo(std::string playerId);
  Routine<bool> FollowUser(std::string playerId);
  /// The whole flow: checks the limit, keeps the friend cache in step and tells the player of trouble.
  void FollowUser(std::shared_ptr<QorvUserInfo> user, Action onSuccess);
  Routine<> FollowUserAsync(std::shared_ptr<QorvUserInfo> user, Action onSuccess);
  Routine<bool> CencelFollow(std::string playerId);
  Routine<bool> BlockUser(std::string playerId);
  /// "blocking", "blocked", "none" or "error".
  Routine<std::string> CheckBlock(std::string playerId);
  void SendLikes(std::string playerId, int likeValue, Action onSuccess);
  /// Likes under an id of the game's: the service gives them once, and answers a repeat of the id with a
  /// success that gives nothing (see `LikeSends`).
  Routine<ConnRes<>> SendLikesOnce(std::string playerId, int likeValue, std::string sendId);
  Routine<> CheckQuestionnairePresent();
  Routine<bool> GiveQuestionnairePresent();

  // Title data, news, gifts and profile: ServerTitle.cpp
  Routine<ConnRes<platform::DataAnswer>> FetchTitleData();
  /// Unreadable news and gifts are logged and left out.
  Routine<ConnRes<std::vector<QorvNews>>> GetNewsList(int count);
  Routine<ConnRes<std::vector<QorvGift>>> FetchUserGifts();
  Routine<> FetchCatalogItems();
  /// Takes the gift from the inventory: see GiftClaims before calling it.
  Routine<ConnRes<>> ReceiveGift(std::string itemId);
  /// A gift of the catalogue as last read; none before FetchUserGifts.
  std::optional<QorvGift> CatalogGift(const std::string& itemId) const;
  Routine<ConnRes<std::string>> GetContentUrl(std::string key);
  Routine<ConnRes<platform::BalanceAnswer>> UsePayGem(int amount);
  Routine<ConnRes<>> UpdateUserName(std::string newName);
  Routine<ConnRes<>> SetLanguage(std::string languageCode);
  static bool IsGift(std::string_view itemClass) { return itemClass == "Gift"; }

  // What the operator wrote: ServerParsing.cpp
  /// Throws for a body that is no JSON.
  static std::optional<QorvNews> ParseQorvNewsJson(std::string_view body, const platform::NewsItem& item);
  /// Of a list, the entries that are rewards; none for a text that is neither a reward nor a list.
  static std::optional<std::vector<QorvReward>> ParseRewardJson(std::string_view text);
  static std::optional<QorvReward> CreateRewardFromIDict(const nlohmann::ordered_json& object);

private:
  bool HasServerTime() const override { return _hasServerTimeFetched; }
  DateTime ServerTime() const override { return Now(); }
  void CheckServerTime() const;
  DateTime Elapse(DateTime base) const;
  std::shared_ptr<QorvUserInfo> MakeUserInfo(const platform::Profile& profile,
                                             std::vector<std::string> tags = {}) const;
  std::optional<QorvGift> MakeGift(const platform::Item& item) const;

  double _launchSeconds = Clock::MonotonicSeconds();
  bool _hasServerTimeFetched = false;
  DateTime _appStartTime;
  DateTime _appStartUtcTime;
  std::string _myBackendId;
  platform::EntityKey _myEntity;
  /// None until the catalogue is first read.
  std::optional<std::map<std::string, platform::Item>> _itemId2giftItems;
};
