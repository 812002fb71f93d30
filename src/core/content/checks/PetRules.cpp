/*
 * Tests the content for gaps a player would run into, among characters, vorlas, graduation words,
 * spoken lines and other fixed texts. CheckPetRules runs the passes one after another; each reads
 * the tables and adds to the report, and none uses another's result. Many rules ask for a
 * fallback, at least one row without conditions for a phase, axis, context or grade. Others
 * compare tables, such as the vorlas with the rewards that grant them and with the characters that
 * need a reaction.
 */
#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"
#include "core/tables/Seasons.h"
#include "core/types/Achievements.h"

namespace {

// The room hands these characters an icon and a frame of fixed ids.
constexpr std::array ReservedCharaNumbers = {289, 290, 291, 315, 316, 317};

void CheckCharacter(const DefineManager& defines, const CharaTemplate& chara, ContentPlace place,
                    ContentReport& report) {
  const CharaInfo& info = chara.info;
  report.Require(info.type != ParamType::None, place, "a character needs a type");
  report.Require(info.weight > 0, place, "a character needs a weight above 0");
  // Both bounds are allowed. The message spells the limit out, so it has to change along with
  // MaxCharaNumber.
  report.Require(info.number >= 0 && info.number <= LastCharaNews::MaxCharaNumber, place,
                 "the number must be from 0 to 9999");
  report.Require(std::ranges::count(ReservedCharaNumbers, info.number) == 0, place,
                 "the number {} is reserved", info.number);
  // Both dates must be of the same kind: a yearly start with a dated end fails, and so does the
  // reverse, while two dated or two yearly ones pass.
  report.Require(IsYearlyDate(info.weightUpStartDateStr) == IsYearlyDate(info.weightUpEndDateStr), place,
                 "a window of {} that comes round every year leaves out the year at both ends", info.key);
  for (const AccessorySlot& slot : chara.slots) {
    // The slot type is a set of flags, and exactly one bit may be set: 4 passes, 6 has two bits
    // and fails, and 0 fails as well.
    report.Require(Bitcount(ToInt(slot.type)) == 1, place, "an accessory slot of {} has not exactly one type",
                   info.key);
  }
  // Icons are matched by character number, not by key. Having none fails just as having two does.
  const auto icons = defines.affectionCharaRewardTable.Where([&](const AffectionCharaReward& row) {
    return row.charaNumber == info.number && row.rewardType == RewardType::ProfileIcon;
  });
  report.Require(icons.size() == 1, place, "{} needs exactly one profile icon among its affection rewards",
                 info.key);
}

void CheckCast(const DefineManager& defines, ContentReport& report) {
  const CharaTable& cast = defines.charaTable;
  ForEachRow(cast, [&](const CharaTemplate& row, ContentPlace place) {
    CheckCharacter(defines, row, place, report);
  });
  report.Require(cast.Get(0), PlaceOf(cast), "needs a character with the number 0");
  // These keys are fixed here together with their phases, so renaming one of the characters or
  // moving it to another phase needs a change to this list too.
  for (const auto& [key, phase] : {std::pair{"01_L", Phase::Yosho1},
                                   {"02_LD", Phase::Yosho2},
                                   {"02_M", Phase::Yosho2},
                                   {"02_YC", Phase::Yosho2}}) {
    // The pointer is tested before the phase is read, so a missing character is reported in the
    // same way as one in the wrong phase.
    report.Require(cast.Get(key) && cast.Get(key)->info.phase == phase, PlaceOf(cast),
                   "needs {} in the phase {}", key, phase);
  }
  for (const auto& phase : EnumEntries<Phase>) {
    // Only the phase and the required type are looked at. A character with a hook word still
    // counts as open here, unlike in the achievement count below.
    const auto isOpenToAll = [&](const CharaTemplate& row) {
      return row.info.phase == phase.value && row.info.reqType == ParamType::None;
    };
    report.Require(cast.Exists(isOpenToAll), PlaceOf(cast),
                   "the phase {} needs a character without a requirement", phase.name);
  }
  // The last character achievement must be within reach of a player who never meets the rarest.
  const auto isCommon = [](const CharaTemplate& row) {
    return !row.info.hasHook() && (row.info.rarity == Rarity::Normal || row.info.rarity == Rarity::Rare);
  };
  // The count is held against the last threshold alone, which covers the earlier ones as long as
  // the thresholds rise. If the last were 50, then 49 common characters would fail and 50 would
  // pass.
  const auto common = std::ranges::count_if(cast, isCommon);
  report.Require(common >= CharacterThresholds[std::size(CharacterThresholds) - 1], PlaceOf(cast),
                 "only {} characters can be met without a hook word or a SuperRare or UltraRare one, and the "
                 "last character achievement asks for {}",
                 common, CharacterThresholds[std::size(CharacterThresholds) - 1]);
}

// These have a reward's columns, but only to describe one or to pick a shelf.
template <class Row>
concept GrantsNoVorla = std::same_as<Row, RewardInfo> || std::same_as<Row, GradedSprite> ||
                        std::same_as<Row, DailyShopItemLineup> || std::same_as<Row, EventShopItemLineup>;

// Collects the vorla ids that the content can hand out. The compile-time test takes rows with
// reward columns but leaves out the types named above, since a vorla that is merely described or
// put on a shelf there would otherwise look granted.
std::set<int> GrantedVorlaIds(const DefineManager& defines) {
  std::set<int> ids;
  ForEachContentRow(defines, [&]<class Row>(const Row& row, ContentPlace) {
    if constexpr (RewardRow<Row> && !GrantsNoVorla<Row>) {
      if (IsVorla(row.rewardType)) ids.insert(row.rewardId);
    }
  });
  // Events keep these ids in a list of their own instead of a reward type and id, so the walk
  // above doesn't pick them up.
  for (const QorvEventInfo& event : defines.eventTable)
    ids.insert(event.rewardQorvIds.begin(), event.rewardQorvIds.end());
  return ids;
}

void CheckVorlas(const DefineManager& defines, ContentReport& report) {
  // Starting vorlas don't count towards the achievement: of 40 rows with 10 initial ones, 30 are
  // left to compare with the first threshold.
  const auto beyondTheStart = std::ranges::count_if(
      defines.vorlaTable, [](const Vorla& vorla) { return vorla.unlockType != QorvUnlockType::Initial; });
  report.Require(beyondTheStart >= VorlaThreshold[0], PlaceOf(defines.vorlaTable),
                 "only {} vorlas are unlocked after the start, and the vorla achievement asks for {}",
                 beyondTheStart, VorlaThreshold[0]);
  // Built once before the loop, because it walks all the content rows and the result is the same
  // for each vorla.
  const std::set<int> granted = GrantedVorlaIds(defines);
  ForEachRow(defines.vorlaTable, [&](const Vorla& vorla, ContentPlace place) {
    report.Require(vorla.vorlaId > 0, place, "a vorla's id must be above 0");
    report.Require(vorla.unlockType != QorvUnlockType::Hook || granted.contains(vorla.vorlaId), place,
                   "no reward grants the hook vorla {}", vorla.vorlaId);
    // Starts with no type set and gathers the types of all the vorla's reactions. Several
    // reactions can thus cover a phase between them, while a vorla without reactions is reported
    // once for each typed character of its phase.
    ParamType answered{};
    for (const QorvReaction* reaction : defines.reactionTable.WhereByVorlaId(vorla.vorlaId))
      answered |= reaction->type;
    for (const CharaTemplate& chara : defines.charaTable) {
      if (chara.info.phase != vorla.phase) continue;
      report.Require(HasAny(answered, chara.info.type), place, "vorla {} has no reaction for {}",
                     vorla.vorlaId, chara.info.key);
    }
  });
}

// A new player has only the starting vorlas, and an offer can be of any axis.
void CheckStartingVorlas(const VorlaTable& vorlas, ContentReport& report) {
  // Sotsugyo ends the walk and isn't checked itself. A new phase gets its check here only if Next
  // reaches it before Sotsugyo.
  for (Phase phase = Phase::Yosho1; phase != Phase::Sotsugyo; phase = Next(phase)) {
    for (int axis = 0; axis < AxisCount; ++axis) {
      const auto fits = [&](const Vorla& row) {
        return row.phase == phase && row.unlockType == QorvUnlockType::Initial &&
               HasAxis(row.paramType, axis);
      };
      report.Require(vorlas.Exists(fits), PlaceOf(vorlas),
                     "the phase {} needs a starting vorla of the axis {}", phase, ParamTypeFromIndex(axis));
    }
  }
}

void CheckGraduation(const DefineManager& defines, ContentReport& report) {
  report.Require(defines.pdTable.Count() > 0, PlaceOf(defines.pdTable), "needs a row");
  const GraduateQorvWordTable& words = defines.gradQorvTable;
  // The categories come from the enum, so a new one is reported until the table has a row for it.
  for (const auto& category : EnumEntries<QorvCategory>) {
    report.Require(!words.WhereEqual(&GraduateQorvWord::category, category.value).empty(), PlaceOf(words),
                   "needs a row for {}", category.name);
  }
}

// Tells whether a line is free of conditions on priority, types, player name and time of day.
// Level and friendship are left out on purpose of this test's scope, as HasFallbackLine compares
// them with what its caller asks for.
bool FitsAnyone(const SerifBase& line) {
  return line.priority() == 0 && line.charaType == ParamType::None && line.qorvType == ParamType::None &&
         !line.hasPlayerName && line.periodOfTime == PeriodType::Any;
}

// Searches the serif tables for a single line that meets all the conditions at once. Two lines
// that each cover a part of the grade don't add up to a fallback.
bool HasFallbackLine(const DefineManager& defines, ContextType context, FriendShipType grade,
                     std::optional<int> tier = {}) {
  return std::ranges::any_of(defines.serifTables(), [&](const SerifTable* table) {
    return table->Exists([&](const SerifBase& line) {
      // Without a tier, value_or compares the level with itself, so the level doesn't matter. With
      // tier 1, only a line of level 1 passes.
      return line.contextType == context && FitsAnyone(line) && HasAll(line.friendShip, grade) &&
             line.level == tier.value_or(line.level);
    });
  });
}

void CheckLines(const DefineManager& defines, ContentReport& report) {
  using enum ContextType;
  for (const auto& [name, context] : EnumEntries<ContextType>) {
    // Any gets no check at all. The other two are checked below in finer steps, by level and by
    // grade, where one missing step would otherwise go unnoticed.
    if (context == Any || context == AffectionEv || context == WelcomeOtherPlayer) continue;
    report.Require(HasFallbackLine(defines, context, FriendShipType::Any), {"tables/*_serifs.csv"},
                   "needs an unconditional, all-day line for {}", name);
  }
  for (const int tier : {0, 1, 2}) {
    // The search still covers all the serif tables; the affection table is only the place named in
    // the report.
    report.Require(HasFallbackLine(defines, AffectionEv, FriendShipType::Any, tier),
                   PlaceOf(defines.affectionSerifTable),
                   "needs an unconditional, all-day line for AffectionEv at level {}", tier);
  }
  // Each grade is asked for separately, so three different lines may serve the three grades, or
  // one line may serve them all.
  for (const auto grade : {FriendShipType::Stranger, FriendShipType::Acquaintance, FriendShipType::Friend}) {
    report.Require(HasFallbackLine(defines, WelcomeOtherPlayer, grade),
                   PlaceOf(defines.otherPlayerSerifTable),
                   "needs an unconditional, all-day line to welcome a {}", grade);
  }
}

void CheckWords(const DefineManager& defines, ContentReport& report) {
  RequireRows(defines.narrationTable,
              {Narration::AffectionId, Narration::GiftReceiveId, Narration::RefuseId,
               Narration::TryAccessoryId, Narration::EndChangeAccId},
              report);
  RequireRows(defines.nicknameTable, {Nickname::DefaultPlayerNickNameId, Nickname::DefaultFriendNickNameId},
              report);
  RequireRows(defines.tipsTable, {0, 20}, report);
  for (const LanguageColumn& language : LanguageColumns)
    RequireRows(defines.localization.languages, {std::string(language.code)}, report);
  // A weight of 0 doesn't count, so a nickname without a type but with no weight leaves the rule
  // unmet.
  const auto fitsAll = [](const Nickname& row) { return row.charaType == ParamType::None && row.weight > 0; };
  report.Require(defines.nicknameTable.Exists(fitsAll), PlaceOf(defines.nicknameTable),
                 "needs a nickname that fits every type");
  ForEachRow(defines.ngWordTable, [&](const NGword& row, ContentPlace place) {
    report.Require(!row.word.empty(), place, "an empty word would ban every name");
  });
  ForEachRow(defines.lastcharaNewsTable, [&](const LastCharaNews& row, ContentPlace place) {
    // The range includes both ends, and its upper limit is written out in the message as well, so
    // MaxId and the text must change together.
    report.Require(row.charaNewsId >= 0 && row.charaNewsId <= LastCharaNews::MaxId, place,
                   "the id must be from 0 to 999");
  });
}

}  // namespace

void CheckPetRules(const DefineManager& defines, ContentReport& report) {
  CheckCast(defines, report);
  CheckVorlas(defines, report);
  CheckStartingVorlas(defines.vorlaTable, report);
  CheckGraduation(defines, report);
  CheckLines(defines, report);
  CheckWords(defines, report);
}
