/*
 * Checks the lookups, draws and prices that the game's tables provide, on a few rows written out
 * in each test. The fixture gives every test its own DefineManager and texts and seeds the random
 * numbers, so that draws repeat from run to run. Some answers also depend on the held event, which
 * is in force from the moment a FakeEvent is constructed, so checks without an event have to come
 * before it.
 */
#include <gmock/gmock.h>

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/SaveManager.h"
#include "core/tables/Evolution.h"
#include "core/text/LocalizationManager.h"

namespace {

using testing::ElementsAre;

// Holds event 7 for as long as the object lives. The rows and text keys meant for it carry the
// same 7.
class FakeEvent : public HeldEvent {
public:
  EventHoldInfo schedule{{"2027-07-01", "2027-07-14"}, 7};

private:
  int CurrentEventId() const override { return 7; }
  bool IsEventHeld() const override { return true; }
  const EventHoldInfo* CurrentHoldInfo() const override { return &schedule; }
};

class TablesTest : public testing::Test {
protected:
  TablesTest() { Random::Seed(1); }

  DefineManager defines;
  // The reaction keys join a vorla's id and the letters of a type, so 1 and L give qorv_1L_serif.
  // Only L lines exist here, which leaves any D reaction unspoken.
  LocalizationManager texts{{{{{.key = "qorv_1L_serif", .ja = "yum"},
                               {.key = "qorv_2L_serif", .ja = "yum"},
                               {.key = "qorv_0L_serif", .ja = "yum"},
                               {.key = "event_7_candy", .ja = "Sugar"},
                               {.key = "event_7_candies", .ja = "Sugar lumps"},
                               {.key = "shop_300_name", .ja = "Bag of {0}"}}}}};
};

TEST_F(TablesTest, OnlyVorlasWithEveryReactionSpokenAreOffered) {
  defines.vorlaTable.rows = {{.vorlaId = 0}, {.vorlaId = 1}, {.vorlaId = 2}, {.vorlaId = 3}};
  defines.reactionTable.rows = {
      {10, 0, ParamType::L}, {11, 1, ParamType::L}, {12, 2, ParamType::L}, {13, 2, ParamType::D}};

  // Vorla 0 is left out although its line exists, 2 because its D reaction has no text, and 3
  // because it has no reaction.
  EXPECT_THAT(defines.GetVorlaListAt(Phase::Yosho1), ElementsAre(defines.FindVorla(1)));
  // A combined type finds the row of one of its parts: DC matches the D row, while M matches
  // neither L nor D.
  EXPECT_EQ(defines.FindReaction(2, ParamType::DC)->reactionId, 13);
  EXPECT_EQ(defines.FindReaction(2, ParamType::M), nullptr);
  EXPECT_EQ(defines.FindVorla(3)->GetTweet(ParamType::None), std::nullopt);
  // The key puts the letters in a fixed order, so YM is written MY.
  EXPECT_EQ((QorvReaction{.vorlaId = 5, .type = ParamType::YM}.serifKey()), "qorv_5MY_serif");
}

TEST_F(TablesTest, DrawsLeaveOutRowsThatDoNotFit) {
  // For a pet of type LM the LD row does not fit, since D is missing, however large its 100 is.
  // The rows with None and L do.
  defines.nicknameTable.rows = {{0, 1, ParamType::None}, {1, 100, ParamType::LD}, {2, 1, ParamType::L}};
  defines.lastcharaNewsTable.rows = {
      {1, {"cat"}, ParamType::None}, {2, {}, ParamType::LD}, {3, {"dog"}, ParamType::M}};
  std::set<int> nicknames, news;
  for (int draw = 0; draw < 100; ++draw) {
    nicknames.insert(defines.nicknameTable.ChooseNickname(ParamType::LM)->nicknameId);
    // Here the test runs the other way round: the pet's L has to be part of the row's type, so LD
    // fits. Row 1 fits by its key, and row 3 by neither.
    news.insert(defines.lastcharaNewsTable.ChooseRandomCharaNews({.key = "cat", .type = ParamType::L})
                    ->GetNewsBody(42));
  }
  EXPECT_THAT(nicknames, ElementsAre(0, 2));
  // The body number is the row's id times 10000 plus the argument, so row 2 with 42 gives 20042.
  EXPECT_THAT(news, ElementsAre(10042, 20042));
  EXPECT_EQ(defines.lastcharaNewsTable.ChooseRandomCharaNews({.key = "eel", .type = ParamType::C}), nullptr);
}

TEST_F(TablesTest, AFrameBelongsToTheListedIdBelowIt) {
  AffectionCharaRewardTable& table = defines.affectionCharaRewardTable;
  EXPECT_EQ(table.GetCorrespondingCharaNumber(100), -1);
  for (const int number : {1, 2, 3})
    table.rows.push_back({{{RewardType::Furniture, number * 100, 1}, 15, 1}, number});
  // The ids listed are 100, 200 and 300. 260 still belongs to 200 although 300 is nearer, 999
  // falls to the last one, and 50 lies below them all and gives -1.
  for (const auto& [id, number] : {std::pair{200, 2}, {240, 2}, {250, 2}, {260, 2}, {999, 3}, {50, -1}}) {
    EXPECT_EQ(table.GetCorrespondingCharaNumber(id), number) << id;
  }
}

TEST_F(TablesTest, AFrameIsBuiltFromItsColourWithItsCharactersPortrait) {
  FurnitureDefines& furniture = defines.furniture;
  for (const int id : {10500, 12500, 12501})
    furniture.infoTable.rows.push_back({.id = id, .mainSprite = "furniture/10003_frame"});
  furniture.furnitureTemplates.rows = {
      {.id = 10500, .name = "ignored"},
      {.id = 12500, .name = "own"},
      {.id = 10003, .name = "10003_frame", .parts = {{.name = "sprite (1)"}}}};
  defines.profileIconTable.rows = {{.iconId = 0, .iconSprite = "icon/coin"},
                                   {.iconId = 9, .iconSprite = "icon/gem"}};
  // Frame 10500 has 10498 as the nearest listed id below it, which leads to character 4, whose
  // icon reward is 9, and so to icon/gem. Character 5 has no icon reward, so frame 12501 shows
  // icon/coin.
  defines.affectionCharaRewardTable.rows = {{{{RewardType::ProfileIcon, 9, 1}}, 4},
                                            {{{RewardType::Furniture, 10498, 1}}, 4},
                                            {{{RewardType::Furniture, 12501, 1}}, 5}};

  // Built from the template named by mainSprite but carrying the id asked for. The row stored
  // under 10500 is passed over, whereas 12500 below keeps its own.
  EXPECT_EQ(furniture.GetTemplate(10500)->id, 10500);
  EXPECT_EQ(furniture.GetTemplate(10500)->parts.at(0).sprite.name(), "icon/gem");
  EXPECT_EQ(furniture.GetTemplate(12500)->name, "own");
  EXPECT_EQ(furniture.GetTemplate(12501)->parts.at(0).sprite.name(), "icon/coin");
  // Neither 10501 nor 15000 has a row in infoTable, so there is no template to return.
  EXPECT_FALSE(furniture.GetTemplate(10501));
  EXPECT_FALSE(furniture.GetTemplate(15000));
}

TEST_F(TablesTest, RewardsAndShopRowsFollowTheHeldEvent) {
  defines.eventTable.rows = {{.eventId = 7, .candySprite = "icon/star", .eventGiftId = 3}};
  defines.rewardTable.rows = {{.rewardType = RewardType::Candy, .iconSprite = "icon/candy"}};
  ShopItem bag;
  bag.shopId = 300;
  bag.priceType = PriceType::Coin;
  bag.price = 300;
  defines.shopItemTable.rows = {bag};
  defines.eventShopLineupTable.rows = {{.eventId = 7, .shopId = 300, .convertToCandyPrice = true},
                                       {.eventId = 7, .shopId = 404}};
  IAPShopItem pack;
  pack.itemType = ShopItemType::EventPack;

  // Without a held event the candy icon comes from the reward table, the {0} in a name is filled
  // with nothing, and an event pack has no end.
  EXPECT_EQ(QorvReward(RewardType::Candy, -1, 5).iconSprite().name(), "icon/candy");
  EXPECT_FALSE(QorvReward(RewardType::DiceCard, -1, 1).IsValid(defines));
  EXPECT_EQ(AsEventItem(bag).itemName(), "Bag of ");
  EXPECT_EQ(pack.EndTime(), DateTime::Max());

  const FakeEvent event;
  EXPECT_EQ(QorvReward(RewardType::Candy, -1, 5).iconSprite().name(), "icon/star");
  EXPECT_EQ(QorvReward(RewardType::Candy, -1, 5).rewardName(), "Sugar");
  // The -1 is replaced by the event's eventGiftId.
  EXPECT_EQ(QorvReward(RewardType::CharaGift, -1, 1).rewardId, 3);
  EXPECT_EQ(pack.EndTime(), DateTime(2027, 7, 14));
  // An event pack sorts ahead of an ordinary item.
  EXPECT_LT(pack.CompareTo(IAPShopItem()), 0);
  const auto shelf = defines.eventShopLineupTable.SetEventShopItems(7).eventItems;
  // Shop id 404 has no shop item, so its lineup row is dropped. The assertion stops the test
  // before shelf[0] could be read from an empty list.
  ASSERT_EQ(shelf.size(), 1u);
  // A bag of candy is named in bulk, though a prize of it is named as one.
  EXPECT_EQ(shelf[0].itemName(), "Bag of Sugar lumps");
  // convertToCandyPrice changes both the currency and the amount, here from 300 coins to 8 candy.
  EXPECT_EQ(std::pair(shelf[0].priceType, shelf[0].price), std::pair(PriceType::Candy, 8));
}

TEST_F(TablesTest, APriceIsJudgedByItsOwnPurse) {
  InPlayData inPlay;
  ItemData item;
  PlayData play;
  inPlay.coin = 10;
  item.AddGem(4);
  item.AddPayGem(5);
  using enum PriceType;
  // Gems and paid gems count together, 4 + 5 = 9, so 9 can be paid and 10 cannot. Money and Free
  // pass whatever the purse holds, and Ads is refused even at 0.
  for (const auto& [type, price, canPay] : {std::tuple{Coin, 10, true},
                                            {Coin, 11, false},
                                            {Gem, 9, true},
                                            {Gem, 10, false},
                                            {Candy, 1, false},
                                            {Money, 99, true},
                                            {Free, 99, true},
                                            {Ads, 0, false}}) {
    ShopItem offer;
    offer.priceType = type;
    offer.price = price;
    EXPECT_EQ(offer.isSufficient(inPlay, item, play), canPay) << EnumName(type) << price;
  }
}

TEST_F(TablesTest, TheDailyDrawEndsWhenCandidatesRunOut) {
  const auto row = [](int number, RewardType type, float weight) {
    return DailyShopItemLineup{.number = number, .rewardType = type, .rewardId = number, .weight = weight};
  };
  DailyShopItemLineupTable& lineup = defines.dailyShopItemLineupTable;
  lineup.rows = {row(9, RewardType::CharaGift, 1), row(2, RewardType::CharaGift, 0),
                 row(5, RewardType::ProfileIcon, 1), row(4, RewardType::ProfileIcon, 1000)};
  // Three are asked for but two remain: 2 has no weight, and icon 4 is turned down by the
  // predicate. The predicate is for icons alone, so the gift 9 stays.
  EXPECT_THAT(lineup.ChooseDailyItemNumbers(3, [](int iconId) { return iconId == 5; }), ElementsAre(5, 9));
  // The numbers come back in ascending order, not in the order of the rows or of their weights.
  EXPECT_THAT(lineup.ChooseDailyItemNumbers(3, [](int) { return true; }), ElementsAre(4, 5, 9));
}

TEST_F(TablesTest, ASchedulesBadRowsAreSkipped) {
  ShopHoldInfoTable& packs = defines.shopHoldInfoTable;
  // Rows 1 and 5 survive. The others have an unreadable date, an id that is text, no object at
  // all, or an id too large for a 32-bit int. A null end date means no end, and the unknown key is
  // ignored.
  ASSERT_TRUE(ReadSchedule(
      R"([{"shopId":1,"endDateStr":null,"future":0}, {"shopId":2,"endDateStr":"soon"}, {"shopId":"x"}, 4, {"shopId":3.3e10},
                               {"shopId":5,"endDateStr":"2027/01/02 03:04:05"}])",
      packs));
  // Text that does not parse is reported as a failure and leaves the rows read before in place.
  EXPECT_FALSE(ReadSchedule("{", packs));
  ASSERT_EQ(packs.Count(), 2);
  EXPECT_TRUE(packs.Find(1)->IsHeldAt(DateTime::Max()));
  EXPECT_TRUE(packs.Find(5)->IsHeldAt(DateTime(2027, 1, 2, 3, 4, 5)));
  // The end is inclusive to the second: 03:04:05 is still held, 03:04:06 is not.
  EXPECT_FALSE(packs.Find(5)->IsHeldAt(DateTime(2027, 1, 2, 3, 4, 6)));

  EventHoldInfoTable events;
  ASSERT_TRUE(ReadSchedule(R"([{"eventId":1,"startDateStr":"2027-01-01"}])", events));
  // Unlike a shop row, an event without an end date is skipped.
  EXPECT_EQ(events.Count(), 0);
}

TEST_F(TablesTest, AHookWinsOnlyForAPetThatIsCloseToIt) {
  const CharaInfo loving{.type = ParamType::L},
      demanding{.type = ParamType::LD, .reqType = ParamType::LD, .reqVal = 9},
      hooked{.type = ParamType::L, .hookVorlaId = 901};
  const CharaList cast = {&loving, &demanding, &hooked};
  const std::array hook = {901};
  // The same hook wins at {8, 8} but not at {9, 0} below, so holding it is not enough.
  EXPECT_THAT(EvolutionPool(cast, hook, {8, 8, 0, 0, 0}), ElementsAre(&hooked));
  EXPECT_THAT(EvolutionPool(cast, hook, {9, 0, 0, 0, 0}), ElementsAre(&loving));
  // Both values are one short of the 9 that demanding asks for in L and D, so loving is chosen. At
  // {9, 9} demanding takes its place.
  EXPECT_THAT(EvolutionPool(cast, {}, {8, 8, 0, 0, 0}), ElementsAre(&loving));
  EXPECT_THAT(EvolutionPool(cast, {}, {9, 9, 0, 0, 0}), ElementsAre(&demanding));
}

TEST_F(TablesTest, OnlyAWholeIdHasAnsweredTheQuestionnaire) {
  defines.cache.questionnaireUserData = {"", "a1,b2,c3\n"};
  EXPECT_TRUE(defines.cache.CheckQuestionnaireAnswered("b2"));
  // Entries are compared whole, with case and spaces. The line break belongs to the last entry, so
  // c3 alone does not match, and a1,b2 spans two entries.
  for (const char* id : {"", "B2", "b2 ", "b", "c3", "a1,b2"})
    EXPECT_FALSE(defines.cache.CheckQuestionnaireAnswered(id)) << id;
}

}  // namespace
