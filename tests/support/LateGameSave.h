/*
 * Supplies tests with small definition tables and with saves that look like those of a long game.
 * FillLateGame starts from InitAllData, adds the requested graduates through AddGraduate, then
 * sets values in the other parts of the save. The character key and the training type it uses have
 * rows in SaveTestTables, so a change on one side needs a look at the other.
 */
#pragma once

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"

/// The few rows that making and repairing saves look up. They stand in for the game's while this lives.
struct SaveTestTables : DefineManager {
  static constexpr int NicknameId = 7;

  SaveTestTables() {
    charaTable.rows = {{.info = {.key = "01_L"}}, {.info = {.key = "05_LD"}}};
    // With a single row to choose from, a random choice of nickname can only give NicknameId.
    nicknameTable.rows = {{.nicknameId = NicknameId, .weight = 1}};
    trainingTable.rows = {{.type = TrainingType::DJ, .totalSecs = 90, .nameKey = "dj"}};
    iapGemBonusRankTable.rows = {{.rankType = DailyBonusRank::Platinum, .requiredSize = 4}};
    // The points rise by 100 a level: the row for level 3 holds 300.
    for (int level = 0; level < MaxLoveLevel; ++level)
      loveMilestoneTable.rows.push_back({level + 1, 100 * (level + 1)});
  }
};

inline void AddGraduate(CharaData& chara) {
  const auto graduate = chara.AddNewCharacter(true);
  graduate->SetCurrentCharacterKey("05_LD");
  graduate->SetPhase(DefineManager::MAX_PHASE);
  graduate->ChooseAndSetNicknameId();
  graduate->param = Param(24, 18, 3, 0, 6);
  graduate->AddLovePoint(1200);
  // Fifteen different ids in steps of 20, from 101 up to 381.
  for (int meal = 0; meal < 15; ++meal) graduate->EatVorla(101 + 20 * meal);
  for (int giftId = 1000; giftId < 1006; ++giftId) graduate->AddAccessory(giftId);
  graduate->MemoizeTryingAccInfo(std::make_shared<TryingAccessoryInfo>(4));
  chara.AddRecentQorvParam(ParamType::LD);
}

/// The saves of a long game, with something in every kind of field.
inline void FillLateGame(SaveManager& saves, int graduateCount) {
  // A fixed date rather than the clock's, so that two fills write the same times.
  const DateTime today(2026, 5, 1, 12, 0, 0, DateKind::Utc);
  saves.InitAllData();
  for (int i = 0; i < graduateCount; ++i) AddGraduate(saves.chara());
  saves.user().AddFriendShipValue("A1B2", 120);
  saves.user().muteUserIds.insert("C3D4");
  saves.user().startDate = today;
  saves.play().mission.UpdateStatus(10000, MissionStatusType::Received);
  saves.play().dailyBonus.dailyBonusCurrentRanks[1] = DailyBonusRank::Gold;
  saves.item().vorlaStocks = {ParamType::L, ParamType::None};
  saves.item().AddFortuneAdsDateTime(23, today);
  saves.item().BuyShopItem(322);
  saves.layout().UpdateInfoList({LayoutInfo(4, {-1.5f, 2, 3})});
  saves.flag().SetFlagOn(FlagType::UnlockedFriend);
  saves.cached().badge.ViewChara("05_LD");
  saves.state().training.Start(TrainingType::DJ);
}
