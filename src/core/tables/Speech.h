#pragma once

#include <string>
#include <vector>

#include "core/tables/CharaInfo.h"
#include "core/tables/Table.h"
#include "core/types/FriendShipType.h"
#include "core/types/QorvCategory.h"
#include "core/types/RewardType.h"
#include "core/types/SerifTypes.h"

/// A line for the message box that follows a spoken one.
struct Narration {
  /// The narrations that events ask for by id; they follow no line of their own.
  static constexpr int AffectionId = 20000, GiftReceiveId = 20001, RefuseId = 20010, TryAccessoryId = 20015,
                       EndChangeAccId = 28000;

  int narrationId = 0;
  int serifId = -1;
  VORLAPET_FIELDS(narrationId, serifId)

  std::string key() const { return fmt::format("n_{}", narrationId); }
};

/// A spoken line and when it fits. A condition left at its default fits everything.
struct SerifBase {
  int serifId = 0;
  ContextType contextType{};
  std::vector<std::string> targetCharas{};
  ParamType charaType{};
  CharaCategory charaCategory{};
  RewardType rewardType{};
  std::vector<int> rewardIds{};
  /// The speaker must have eaten a vorla of this type and category.
  ParamType qorvType{};
  QorvCategory qorvCategory{};
  bool hasPlayerName = false;
  PeriodType periodOfTime = PeriodType::Any;
  FriendShipType friendShip = FriendShipType::Any;
  /// Gift lines only.
  JoyType joyType{};
  /// Affection lines only: 0 for love levels 1-2, 1 for 3-10, 2 from 11.
  int level = 0;
  VORLAPET_FIELDS(serifId, contextType, targetCharas, charaType, charaCategory, rewardType, rewardIds,
                  qorvType, qorvCategory, hasPlayerName, periodOfTime, friendShip, joyType, level)

  /// The narration that follows it, if any; linked when the tables are set up.
  const Narration* narration = nullptr;

  std::string key() const { return fmt::format("s_{}", serifId); }
  /// The more particular a line is, the higher: 0 to 250.
  int priority() const;
};

using SerifTable = KeyedTable<SerifBase, &SerifBase::serifId>;
using NarrationTable = KeyedTable<Narration, &Narration::narrationId>;

/// A way to address a player, used by characters that have all the bits of `charaType`.
struct Nickname {
  static constexpr int DefaultPlayerNickNameId = 0, DefaultFriendNickNameId = 1;

  int nicknameId = 0;
  float weight = 0;
  ParamType charaType{};
  VORLAPET_FIELDS(nicknameId, weight, charaType)

  static std::string KeyOf(int nicknameId) { return fmt::format("nickname_{}", nicknameId); }
  static std::string localize(int nicknameId, std::string_view name) {
    return Localize(KeyOf(nicknameId), name);
  }
};

struct NicknameTable : KeyedTable<Nickname, &Nickname::nicknameId> {
  /// By weight among those that fit; null only for an empty table.
  const Nickname* ChooseNickname(ParamType charaType) const;
};

/// A fragment that no name may contain.
struct NGword {
  std::string word;
  VORLAPET_FIELDS(word)
};

struct NGwordTable : KeyedTable<NGword, &NGword::word> {
  /// Case matters.
  bool HasNGwords(std::string_view text) const;
};

/// A piece of news about a graduate, for the named characters and all that share a bit with `charaType`.
struct LastCharaNews {
  static constexpr int MaxId = 999, MaxCharaNumber = 9999;

  int charaNewsId = 0;
  std::vector<std::string> targetCharas{};
  ParamType charaType{};
  VORLAPET_FIELDS(charaNewsId, targetCharas, charaType)

  std::string newsKey() const { return fmt::format("charanews_{}", charaNewsId); }
  /// The news id and the character's number, packed into the one number that other players fetch.
  int GetNewsBody(int charaNumber) const;
};

struct LastCharaNewsTable : KeyedTable<LastCharaNews, &LastCharaNews::charaNewsId> {
  /// Null when none fits.
  const LastCharaNews* ChooseRandomCharaNews(const CharaInfo& chara) const;
};

/// A hint on how to play.
struct TipsInfo {
  int tipsId = 0;
  std::string msgKey{};
  VORLAPET_FIELDS(tipsId, msgKey)
};

using TipsTable = KeyedTable<TipsInfo, &TipsInfo::tipsId>;
