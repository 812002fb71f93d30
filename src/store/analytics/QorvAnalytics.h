#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/types/Phase.h"
#include "engine/scene/Component.h"

class SaveManager;

/// How far a new player has come.
VORLAPET_ENUM(LevelType, Created, FirstEvolve, SecondEvolve, FurTutorial, ThirdEvolve, Graduate1,
              FirstEvolve2, SecondEvolve2, ThirdEvolve2, Graduate2, FirstEvolve3)
/// What an ad, or the gems paid to skip it, was for.
VORLAPET_ENUM(SkipAdsType, Unknown, Heart, Event, CoinBox, Gem, Skill, Shopping, Parameter)
VORLAPET_ENUM(SkipAdsResultType, Success, Fails, Canceled)
VORLAPET_ENUM(AnalyticsEventType, BuyItem, BuyFurniture, Rankup, ShowRewardAd, Evolve, SaveFileBroken,
              MissionClear, Ads, Draw)

/// Reports how the game is played, to the analytics service and the back end. Nobody waits for a report,
/// and none is retried. The counters it raises are written with the next save of the analytics file.
class QorvAnalytics : public Component {
public:
  /// Takes the public player id. The login id is a credential, and stays out of every report.
  void OnLogin(const std::string& playerId);
  void OnQorvRankUp(SaveManager& save);
  void OnQorvEat(int totalEaten);
  void OnCharacterCreate(int totalCharacters);
  /// Sends the level that this evolution stands for, in the first ranks.
  void OnEvolve(int rank, Phase nextPhase);
  void OnEvolve(const std::string& characterKey);
  void SendLevel(LevelType level);
  void OnMissionClear(int missionId);
  /// With no gems used, it counts as an ad pressed.
  void OnAdsEvent(SkipAdsType type, int gemsUsed, SkipAdsResultType result);
  void OnItemBought(int shopId);
  void OnFurnitureBought(int furnitureId);
  void OnFortuneDraw(int setId, int price);
  void OnSaveFileBroken();

private:
  void WritePlayerEvent(AnalyticsEventType type, const nlohmann::ordered_json& body);
};
