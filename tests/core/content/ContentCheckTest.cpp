/*
 * Proves that the content checks notice broken tables, texts, assets and schedules, and stay quiet
 * about sound ones. A test typically loads the shipped content, breaks one thing in memory or in a
 * copied folder, runs the checks concerned and compares the messages gathered in a ContentReport.
 * Expected messages carry ids, counts and line numbers of the shipped tables, so editing the
 * content can require changes here. Checks add to the report they are given, so a test that runs
 * several sees their problems together.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/content/Content.h"
#include "core/content/checks/Checks.h"
#include "engine/base/ScopeExit.h"
#include "engine/files/Paths.h"

namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Get finds the row by its key, IndexOf turns it into a position, and rows opens that position for
// writing. The reference is good until rows are added to or removed from the table.
CharaInfo& Chara(DefineManager& defines, std::string_view key) {
  return defines.charaTable.rows[defines.charaTable.IndexOf(*defines.charaTable.Get(key))].info;
}

// Removes every row whose member equals the value. The field is a pointer to member, so one of a
// base class, such as SerifBase::level, works on tables of derived rows too.
void Drop(auto& table, auto field, auto value) {
  std::erase_if(table.rows, [&](const auto& row) { return row.*field == value; });
}

// The id must belong to a set in the table, because the found row is dereferenced straight away.
FortuneInfo& SetOf(DefineManager& defines, int fortuneSetId) {
  auto& rows = defines.fortune.fortuneTable.rows;
  return *std::ranges::find(rows, fortuneSetId, &FortuneInfo::fortuneSetId);
}

// One way to break the content and the message it must cause. The problem is a regular expression
// searched for within the message, so it may be just a part of it. The function is a plain
// pointer, so the lambdas cannot capture anything and work on the tables they are given.
struct Damage {
  const char* problem;
  void (*apply)(DefineManager&);
};

const Damage Damages[] = {
    {"vorlas.csv:3: duplicate key .* first at tables/vorlas.csv:2",
     [](auto& d) { d.vorlaTable.rows[1].vorlaId = d.vorlaTable[0].vorlaId; }},
    {"login_serifs.csv:2: duplicate key .* first at tables/gift_serifs.csv:2",
     [](auto& d) { d.loginSerifTable.rows[0].serifId = d.giftSerifTable[0].serifId; }},
    {"pack_contents.csv:2: there is no gift 777",
     [](auto& d) { d.packContentTable.rows[0] = {{RewardType::CharaGift, 777, 1}, 200}; }},
    {"events.csv:2: startDateStr \"soon\" is not a date",
     [](auto& d) { d.eventTable.rows[0].startDateStr = "soon"; }},
    {"tips.csv:2: missing text nothing", [](auto& d) { d.tipsTable.rows[0].msgKey = "nothing"; }},
    {"items.csv:2: missing picture icon/nothing",
     [](auto& d) { d.items.rows[0].iconSprite = "icon/nothing"; }},
    {"furniture.json:[0-9]+: missing sound effect/nothing",
     [](auto& d) {
       // Names nothing but the clip. The pattern accepts whatever line number is reported, since a
       // furniture entry in JSON has no fixed number of lines.
       d.furniture.furnitureTemplates.rows[0].behaviours.push_back({.clip = "effect/nothing"});
     }},
    {"has no part \"nothing\"",
     [](auto& d) { d.furniture.furnitureTemplates.rows[0].behaviours.push_back({.part = "nothing"}); }},
    {"needs 02_M in the phase Yosho2", [](auto& d) { Chara(d, "02_M").phase = Phase::Shishun; }},
    {"the number 290 is reserved", [](auto& d) { Chara(d, "02_M").number = 290; }},
    {"only 99 characters can be met without a hook word or a SuperRare or UltraRare one",
     [](auto& d) {
       // Turns the first eleven Normal characters into SuperRare ones, which brings the count in
       // the message down to 99. The comma ties the countdown to the change, so rows of another
       // rarity do not use it up.
       for (int left = 11; CharaTemplate & row : d.charaTable.rows) {
         if (left > 0 && row.info.rarity == Rarity::Normal) row.info.rarity = Rarity::SuperRare, --left;
       }
     }},
    {"only 99 vorlas are unlocked after the start",
     [](auto& d) {
       // Works like the rarity loop above: 26 vorlas move from Normal to Initial, so they no
       // longer count as unlocked after the start and 99 remain.
       for (int left = 26; Vorla & row : d.vorlaTable.rows) {
         if (left > 0 && row.unlockType == QorvUnlockType::Normal)
           row.unlockType = QorvUnlockType::Initial, --left;
       }
     }},
    {"has no reaction for 01_L",
     [](auto& d) { Drop(d.reactionTable, &QorvReaction::vorlaId, d.vorlaTable[0].vorlaId); }},
    {"no reward grants the hook vorla",
     [](auto& d) { d.vorlaTable.rows[0].unlockType = QorvUnlockType::Hook; }},
    {"all-day line for OnLogin",
     [](auto& d) { Drop(d.loginSerifTable, &SerifBase::periodOfTime, PeriodType::Any); }},
    {"AffectionEv at level 2", [](auto& d) { Drop(d.affectionSerifTable, &SerifBase::level, 2); }},
    {"would ban every name", [](auto& d) { d.ngWordTable.rows[0].word = ""; }},
    {"all its colours, but there is no furniture 10017",
     [](auto& d) { Drop(d.furniture.infoTable, &FurnitureInfo::id, 10017); }},
    {"would show another character", [](auto& d) { std::ranges::reverse(d.affectionCharaRewardTable.rows); }},
    {"rewards.csv: needs a row for Vorla -1",
     [](auto& d) { Drop(d.rewardTable, &RewardInfo::rewardType, RewardType::Vorla); }},
    {"cannot depend on an event",
     [](auto& d) { d.affectionRewardTable.rows[0].rewardType = RewardType::Candy; }},
    {"milestones must rise", [](auto& d) { d.loveMilestoneTable.rows[3].points = 1; }},
    {"ranks.csv:3: needs four gauges", [](auto& d) { d.rankCondTable.rows[1].requireGuage[2] = 0; }},
    {"gem_bonus_ranks.csv: needs a row for Platinum", [](auto& d) { d.iapGemBonusRankTable.rows.clear(); }},
    {"needs three different gifts", [](auto& d) { d.dailyShopItemLineupTable.rows.resize(2); }},
    {"shop id 0 is kept for a boost", [](auto& d) { d.shopItemTable.rows[0].rewardType = RewardType::Coin; }},
    {"a paid row is priced in Money",
     [](auto& d) { d.iapShopItemTable.rows[0].priceType = PriceType::Free; }},
    {"all-day line for OnOtherPlayerVisit",
     [](auto& d) {
       // The lines keep their times of day and change only whom they are for, so the problem
       // arises from the friendship alone and not from a missing all-day line.
       for (SerifBase& line : d.otherPlayerSerifTable.rows) line.friendShip = FriendShipType::Friend;
     }},
    {"Kessan needs a starting vorla", [](auto& d) { Drop(d.vorlaTable, &Vorla::phase, Phase::Kessan); }},
    {"BigRoom level 9 needs a row", [](auto& d) { Drop(d.shopItemTable, &ShopItem::levelNumber, 9); }},
    {"FavoriteList level 3 has a row already",
     [](auto& d) {
       // Works on a copy, so the original row for level 3 stays as it is. The new shop id makes
       // the repeated type and level the thing to be found, not a repeated id.
       ShopItem copy = *d.shopItemTable.Find(ShopItemType::FavoriteList, 3);
       copy.shopId = 1603;
       d.shopItemTable.rows.push_back(copy);
     }},
    {"the daily missions are ids 0 to 6", [](auto& d) { d.dailyMissionTable.rows.pop_back(); }},
    {"daily_missions.csv:8: daily mission 6 counts the other daily missions collected, so its value is 1 to "
     "6",
     [](auto& d) { d.dailyMissionTable.rows[6].value = 7; }},
    {"ids from 10000 to 11140 are for event missions",
     [](auto& d) { d.normalMissionTable.rows[0].missionId = 10500; }},
    {"a row of this table is a Normal mission",
     [](auto& d) { d.normalMissionTable.rows[0].missionType = MissionType::Daily; }},
    {"the ladder of Rank must start at level 0",
     [](auto& d) { Drop(d.normalMissionTable, &NormalMissionInfo::missionId, 900); }},
    {"furniture 47 is this mission's prize, so it unlocks by Mission",
     [](auto& d) { d.furniture.infoTable.rows[47].unlockType = UnlockType::QorvRank; }},
    {"the ladder of Training must start at level 0",
     [](auto& d) { Drop(d.normalMissionTable, &NormalMissionInfo::missionId, 500); }},
    {"errand_logs.csv:14: an errand brings home items 0 to 4",
     [](auto& d) { d.shopping.logTable.rows[12].rewardId = 7; }},
    {"01_L has no everyday errand line",
     [](auto& d) {
       // The rows stay in place and only their category changes, which leaves 01_L without a line
       // it can use every day.
       for (ShoppingLogInfo& row : d.shopping.logTable.rows) row.category = CharaCategory::Animal;
     }},
    {"fortunes.csv:2: needs at least twelve prizes",
     [](auto& d) {
       // Cuts the bonus set down to its prizes with an index up to 4 and leaves the prizes of the
       // other sets whole.
       std::erase_if(d.fortune.fortuneContentTable.rows, [](const FortuneContent& prize) {
         return prize.fortuneSetId == FortuneInfo::BonusSetId && prize.index > 4;
       });
     }},
    {"set 24 needs a title picture", [](auto& d) { SetOf(d, 24).titleSpriteKey = "x"; }},
    {"set 101 needs a banner", [](auto& d) { SetOf(d, 101).banner = {}; }},
    {"needs three themed sets for coins or gems besides sets 0 and 23, not 2",
     [](auto& d) { SetOf(d, 26).eventId = 3; }},
    {"startDateStr must be a date", [](auto& d) { d.summerBonusRankTable.rows[0].startDateStr = ""; }},
    {"Diamond lasts one lap", [](auto& d) { d.iapGemBonusRankTable.rows[1].requiredSize = 2; }},
    {"after the rank Normal a card rises to Bronze, not Gold",
     [](auto& d) {
       // A card has to climb one rank at a time, and this one leaves out Bronze between Normal and
       // Gold.
       d.dailyBonusInfoTable.rows[0].bonusRankTypes = {DailyBonusRank::Normal, DailyBonusRank::Gold};
     }},
    {"card 1 at the rank Normal needs 14 rewards for its 2 laps, not 7",
     [](auto& d) { d.dailyBonusInfoTable.rows[0].requiredSizes = {2}; }},
    {"lessons.csv:5: paramType must be Y", [](auto& d) { d.trainingTable.rows[3].paramType = ParamType::L; }},
    {"lessons.csv:4: the board game needs a totalSecs of at least 23",
     [](auto& d) { d.trainingTable.rows[2].totalSecs = 22; }},
    {"event 2 needs a gift in its shop",
     [](auto& d) {
       // Hands the gifts of event 2 to event 1 instead of deleting them, so the table keeps its
       // size and event 2 alone loses its gift.
       for (EventShopItemLineup& offer : d.eventShopLineupTable.rows)
         if (offer.eventId == 2 && offer.rewardType == RewardType::CharaGift) offer.eventId = 1;
     }},
};

TEST(ContentCheckTest, FindsEachKindOfDamage) {
  for (const Damage& damage : Damages) {
    ContentReport report;
    // Loaded anew for each damage, so that one case cannot hide or cause the problem of the next.
    Content content(Paths::content(), report);
    // Loading must report nothing by itself; otherwise a message found at the end might not come
    // from the damage.
    ASSERT_THAT(report.problems(), IsEmpty());

    damage.apply(content.defines);
    // These six share one signature and need only the tables. The checks after the loop also need
    // texts or assets, so they are called one by one.
    for (auto check :
         {CheckKeys, CheckReferences, CheckPetRules, CheckRoomRules, CheckEconomyRules, CheckEventRules})
      check(content.defines, report);
    CheckRowTexts(content.defines, content.texts, report);
    CheckActivityRules(content.defines, content.texts, report);
    CheckFortuneLooks(content.defines.fortune, content.texts, report);
    CheckAssets(content.defines, Assets(Paths::content()), report);
    // One damage may upset several rules, so further messages are allowed as long as the expected
    // one is among them. The damage has to be done before the checks run, as they read the tables
    // at that moment.
    EXPECT_THAT(report.problems(), Contains(ContainsRegex(damage.problem)));
  }
}

TEST(ContentCheckTest, FindsACharacterThatNoDietReaches) {
  ContentReport report;
  Content content(Paths::content(), report);
  Chara(content.defines, "02_M").reqType = ParamType::M;
  // Asks for far more of M than a diet can give, which leaves 02_M out of reach. ElementsAre also
  // requires that no other character is reported.
  Chara(content.defines, "02_M").reqVal = 1000;
  CheckDiets(content.defines, report);
  EXPECT_THAT(report.problems(), ElementsAre(HasSubstr("leads to 02_M")));
}

TEST(ContentCheckTest, FindsADiagnosisThatNoDietEndsIn) {
  ContentReport report;
  Content content(Paths::content(), report);
  CheckDiets(content.defines, report);
  EXPECT_THAT(report.problems(), IsEmpty()) << "every character and every diagnosis has a diet";

  // A lone third mark is no personality, so no graduate is nearer to it than to a diagnosis of its own.
  for (PersonalDaignosis& row : content.defines.pdTable.rows)
    if (row.type == ParamType::CCC) row.type = ParamType::L2;
  // The report still holds what the first run added, which was nothing, so the single problem must
  // come from this second run.
  CheckDiets(content.defines, report);
  EXPECT_THAT(report.problems(), ElementsAre(HasSubstr("ends in the diagnosis 14")));
}

TEST(ContentCheckTest, ComparesTheLanguagesOfEachText) {
  // Columns are key, en, ja, ko and zh-cn, and the list after the file name gives each row its
  // line. The row "fine" must pass: the order of placeholders is free, and the {1} nested in the
  // plural counts as used. In "args", ja uses {1} where en has {0}, while {0:N0} is not a valid
  // form at all.
  const LocalizationManager texts({{{{"fine", "{0,plural,one{{1}} other{#}}", "{1}{0}", "{0}{1}", "{1} {0}"},
                                     {"gap", "a", "a", "", "a"},
                                     {"args", "{0}", "{1}", "{0}", "{0:N0}"},
                                     {"gap", "\U0010FFFD", "a", "a", "a"}},
                                    {"t.csv", {2, 3, 4, 5}}}});
  ContentReport report;
  CheckTranslations(texts, report);
  CheckTextKeys(texts, report);
  CheckFonts(texts, report);
  // ElementsAre compares in order, so the sequence of the three checks above is part of the
  // expectation.
  EXPECT_THAT(report.problems(), ElementsAre("t.csv:3: gap is empty in ko",
                                             "t.csv:4: args has other placeholders in ja than in en",
                                             "t.csv:4: args has a malformed placeholder in zh-cn",
                                             "t.csv:5: duplicate key gap, first at t.csv:3",
                                             "t.csv:5: the fonts cannot draw U+10FFFD in gap (en)"));
}

TEST(ContentCheckTest, FindsALineThatAnotherCharacterSaysWithOneWordChangedInAnyLanguage) {
  ContentReport report;
  Content content(Paths::content(), report);
  // Each language's column tells its own story; a column of letters that never match stays out of the way.
  const auto line = [](const char* key, const char* en, const char* ja, const char* ko, const char* zh) {
    return LocalizationData{key, en, ja, ko, zh};
  };
  const LocalizationManager texts(
      {{{line("01_L_graduate", "I like this bit of floor.", "ゆかがいちばん。", "바닥이 최고.", "地板最好。"),
         line("02_L_graduate", "I like this bit of rug!", "あ", "아", "啊"),
         line("02_LD_graduate", "I like this bit of floor!", "い", "이", "哦"),
         line("02_M_graduate", "I like this floor.", "ぼくはこのゆかがだいすきだよ。",
              "나는 이 바닥이 정말 좋아.", "我真的很喜欢这块地板呀。"),
         line("02_Y_graduate", "Rugs are for rolling on.", "ぼくはこのラグがだいすきだよ!",
              "나는 이 러그가 정말 좋아!", "我真的很喜欢这块地毯呀!"),
         line("02_YC_graduate", "A floor is a floor.", "ぼくはこのまどべのひなたがだいすきだよ。",
              "나는 이 창가가 정말로 좋아.", "我喜欢这块地毯。"),
         line("02_Y_leave", "I like this bit of rug.", "う", "우", "嗯"),
         line("02_C_graduate", "Boo!", "え", "에", "呃"), line("03_L_graduate", "Boo!!", "お", "오", "噢")},
        {"t.csv", {2, 3, 4, 5, 6, 7, 8, 9, 10}}}});
  // In en, 02_L swaps floor for rug and 02_LD swaps it back, so each is reported against the line
  // just before it; the differing end marks do not count. 02_Y changes one word of 02_M in ja, ko
  // and zh-cn. 02_YC differs by more than a word, 02_Y_leave belongs to another occasion, and the
  // two Boo lines are the same single word, so none of these may be reported.
  CheckCastVoices(content.defines, texts, report);
  const auto problem = [](const char* line, const char* later, const char* earlier, const char* language) {
    return fmt::format(
        "t.csv:{}: {} is {} with one word changed in {}; give each character a manner of its own", line,
        later, earlier, language);
  };
  // The order of the messages is left open, but there must be exactly these five.
  EXPECT_THAT(report.problems(),
              UnorderedElementsAre(problem("3", "02_L_graduate", "01_L_graduate", "en"),
                                   problem("4", "02_LD_graduate", "02_L_graduate", "en"),
                                   problem("6", "02_Y_graduate", "02_M_graduate", "ja"),
                                   problem("6", "02_Y_graduate", "02_M_graduate", "ko"),
                                   problem("6", "02_Y_graduate", "02_M_graduate", "zh-cn")));
}

TEST(ContentCheckTest, FindsADiarySceneThatAPalTellsTwiceInAnyLanguage) {
  ContentReport report;
  Content content(Paths::content(), report);
  // Line 0 is for every pal, line 4 for the dark ones and line 6 for the cheerful ones.
  const LocalizationManager texts({{{{"shopping_log_0", "Sang to the bus stop, {0}.", "バス停にうたった。",
                                      "정류장에 노래했다.", "對飛機揮手！"},
                                     {"shopping_log_4", "Waved at a plane!", "ひこうきに手をふった。",
                                      "비행기에 손을 흔들었다.", "對飛機揮手，{0}。"},
                                     {"shopping_log_6", "Waved at a plane.", "ひこうきに 手をふった！",
                                      "비행기에 손을 흔들었다!", "對飛機揮手。"}},
                                    {"t.csv", {2, 3, 4}}}});
  CheckDiaryVoices(content.defines, texts, report);
  EXPECT_THAT(report.problems(),
              ElementsAre("t.csv:3: shopping_log_4 tells the scene of shopping_log_0 again in zh-cn; give a "
                          "pal's diary scenes of their own",
                          "t.csv:4: shopping_log_6 tells the scene of shopping_log_0 again in zh-cn; give a "
                          "pal's diary scenes of their own"));
}

TEST(ContentCheckTest, TheLaunchRefusesFilesThatOnlyShowTheirFaultLater) {
  // The process id in the name keeps test programs that run at the same time out of each other's
  // copy.
  const Path folder = Path(testing::TempDir()) / fmt::format("vorlapet-content-{}", getpid());
  std::filesystem::copy(Paths::content(), folder, std::filesystem::copy_options::recursive);
  // Removes the copy on every way out of the test, including a failed assertion that returns
  // early.
  const ScopeExit tidy([&] { remove_all(folder); });
  // Reads the whole folder again with an empty report on each call, so it sees the files as they
  // are at that moment.
  const auto problems = [&] {
    ContentReport report;
    const Content content(folder, report);
    return report.problems();
  };

  remove(folder / "art/gift" /
         (Path(Defines().charaGift.infoTable[0].iconSprite.name()).filename() += ".svg"));
  FileSystem::Current().Write(
      folder / "texts/zz.csv",
      "key,en,ja,ko,zh_cn\nlogo,icon/coin,icon/gone,icon/coin,icon/coin\nodd,\U0010FFFD,a,a,a",
      FileSystem::Flush::No);
  EXPECT_THAT(problems(), testing::IsSupersetOf({HasSubstr("gifts.csv:2: missing picture"),
                                                 HasSubstr("zz.csv:2: duplicate key logo"),
                                                 HasSubstr("zz.csv:2: missing picture icon/gone (ja)"),
                                                 HasSubstr("zz.csv:3: the fonts cannot draw")}));

  // The picture is still missing and zz.csv is still there, yet the clip is the one problem
  // expected: a clip without layers has to end the loading before the others are reported.
  FileSystem::Current().Write(folder / "clips/zz.json", R"({"layers": []})", FileSystem::Flush::No);
  EXPECT_THAT(problems(), ElementsAre("clips/zz.json: no layers"));
}

TEST(ContentCheckTest, RefusesAFolderWithoutContent) {
  ContentReport report;
  // Construction must survive a missing folder and only note the fault; ThrowIfBroken is what
  // turns the report into a ContentError.
  const Content content(Paths::content() / "nowhere", report);
  EXPECT_FALSE(content.isReadable);
  EXPECT_THAT([&] { report.ThrowIfBroken(); },
              testing::ThrowsMessage<ContentError>(HasSubstr("tables/ranks.csv: cannot be read")));
}

}  // namespace

TEST(ContentCheckTest, EverySetButTheBonusHasAScheduleRowForItsOwnEvent) {
  ContentReport report;
  const Content content(Paths::content(), report);
  FortuneHoldInfoTable schedule;
  const auto rowOf = [](int setId, int eventId) {
    FortuneHoldInfo row;
    row.fortuneSetId = setId;
    row.eventId = eventId;
    return row;
  };
  for (const FortuneInfo& set : content.defines.fortune.fortuneTable) {
    // Builds a schedule with two flaws. The hodgepodge set gets no row, which is the complaint
    // about set 23, and a set of event 4 gets event 2, which names another event. The other rows
    // are correct and must cause no message.
    if (set.fortuneSetId > FortuneInfo::StandardSetId && set.fortuneSetId != FortuneInfo::HodgepodgeSetId)
      schedule.rows.push_back(rowOf(set.fortuneSetId, set.eventId == 4 ? 2 : set.eventId));
  }
  schedule.rows.push_back(rowOf(FortuneInfo::StandardSetId, -1));
  CheckFortuneSchedule(content.defines.fortune, schedule, report);
  EXPECT_THAT(report.problems(), testing::UnorderedElementsAre(HasSubstr("has no row for set 23"),
                                                               HasSubstr("names another event")));
}

TEST(ContentCheckTest, FindsAnEventHeldTwiceAtOnceButNotRowsBackToBack) {
  EventHoldInfoTable calendar;
  ASSERT_TRUE(
      ReadSchedule(R"([{"eventId":3,"startDateStr":"2026-12-11 00:00:00","endDateStr":"2026-12-31 23:59:59"},
                               {"eventId":3,"startDateStr":"2027-01-01 00:00:00","endDateStr":"2027-01-28 23:59:59"},
                               {"eventId":4,"startDateStr":"2027-01-10 00:00:00","endDateStr":"2027-01-12 23:59:59"},
                               {"eventId":3,"startDateStr":"2027-01-28 12:00:00","endDateStr":"2027-02-03 23:59:59"}])",
                   calendar));
  // The first two rows for event 3 meet at midnight, one second apart, and are fine. Event 4 lies
  // within the second row, but it is a different event. The last row starts at noon on 2027-01-28,
  // while the second runs until 23:59:59 that day, so these two overlap.
  ContentReport report;
  CheckEventSchedule(calendar.rows, report);
  EXPECT_THAT(
      report.problems(),
      testing::ElementsAre(HasSubstr("event 3 twice at once, from 2027-01-01 00:00:00 and from 2027-01-28")));
}
