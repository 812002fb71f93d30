/*
 * Pairs the file names of the plain CSV tables with the members of the registry that hold them.
 * The tables have different row types, so the visitor has to be generic, as the lambda in
 * ContentLoader::LoadTables is; it turns each name into a path and fills the table. The visits run
 * in the order written, which is also the order in which problems in these files are reported.
 */
#pragma once

#include "core/defines/DefineManager.h"

/// Calls `visit(name, table)` for every table that is read as it stands from tables/<name>.csv.
void ForEachTableFile(auto& defines, auto&& visit) {
  // The name is the file name without folder and extension: this one is read from
  // tables/vorlas.csv. A misspelt name shows up as a file that cannot be read.
  visit("vorlas", defines.vorlaTable);
  visit("reactions", defines.reactionTable);
  visit("graduate_words", defines.gradQorvTable);
  visit("diagnoses", defines.pdTable);
  visit("love_milestones", defines.loveMilestoneTable);
  visit("affection_rewards", defines.affectionRewardTable);
  visit("affection_chara_rewards", defines.affectionCharaRewardTable);
  visit("accessories", defines.acc.infoTable);
  visit("gifts", defines.charaGift.infoTable);

  visit("gift_serifs", defines.giftSerifTable);
  visit("affection_serifs", defines.affectionSerifTable);
  visit("login_serifs", defines.loginSerifTable);
  visit("other_player_serifs", defines.otherPlayerSerifTable);
  visit("change_acc_serifs", defines.changeAccSerifTable);
  visit("narrations", defines.narrationTable);
  visit("nicknames", defines.nicknameTable);
  visit("ng_words", defines.ngWordTable);
  visit("last_chara_news", defines.lastcharaNewsTable);
  visit("tips", defines.tipsTable);
  // Only the list of languages; the default one is a single row, which LoadSettings reads from its
  // own file.
  visit("languages", defines.localization.languages);

  visit("ranks", defines.rankCondTable);
  visit("menu_unlocks", defines.unlockTable);
  visit("rewards", defines.rewardTable);
  visit("reward_codes", defines.rewardCodeTable);
  visit("graded_sprites", defines.gradedSpritesTable);
  visit("boosts", defines.bufModes);
  visit("items", defines.items);
  // Neighbourhood draws a profile icon for each player, so it throws if this table is empty.
  visit("profile_icons", defines.profileIconTable);
  // These rows come from the CSV, while furnitureTemplates beside them is filled from JSON in
  // LoadFurnitureTemplates.
  visit("furniture", defines.furniture.infoTable);
  visit("furniture_types", defines.furniture.typeTable);

  visit("shop_items", defines.shopItemTable);
  visit("iap_shop_items", defines.iapShopItemTable);
  visit("pack_contents", defines.packContentTable);
  visit("daily_shop_lineup", defines.dailyShopItemLineupTable);
  visit("event_shop_lineup", defines.eventShopLineupTable);

  visit("daily_bonus_ranks", defines.dailyBonusRankTable);
  visit("daily_bonus_rewards", defines.dailyBonusRewardTable);
  visit("summer_bonus_ranks", defines.summerBonusRankTable);
  visit("summer_bonus_rewards", defines.summerBonusRewardTable);
  visit("gem_bonus_ranks", defines.iapGemBonusRankTable);
  visit("gem_bonus_rewards", defines.iapGemBonusRewardTable);
  visit("anniversary_bonus_ranks", defines.twoTDaysBonusRankTable);
  visit("anniversary_bonus_rewards", defines.twoTDaysBonusRewardTable);
  // Easy to mix up with the daily_bonus files above: these two fill the tables with Info in their
  // names.
  visit("scheduled_bonuses", defines.dailyBonusInfoTable);
  visit("scheduled_bonus_rewards", defines.dailyBonusRewardInfoTable);

  visit("events", defines.eventTable);
  visit("daily_missions", defines.dailyMissionTable);
  visit("normal_missions", defines.normalMissionTable);
  visit("event_missions", defines.eventMissionTable);
  visit("other_event_missions", defines.otherEventMissionTable);
  visit("lessons", defines.trainingTable);
  visit("errand_logs", defines.shopping.logTable);
  visit("fortunes", defines.fortune.fortuneTable);
  visit("fortune_contents", defines.fortune.fortuneContentTable);
  visit("fortune_rarities", defines.fortune.fortuneRarityTable);
  // The board files go to the members named sugoroku; file and member names need not match, as
  // only this list connects them.
  visit("board_games", defines.sugoroku.sugorokuInfoTable);
  visit("board_squares", defines.sugoroku.sugorokuBoardTable);
  visit("board_laps", defines.sugoroku.sugorokuLapTable);
}
