/*
 * Tests which words a pet is offered, how cards are drawn from them and when a hook word may
 * appear. The fixture builds pets and word lists from the real tables, and the tests feed these to
 * QorvUtils for candidates or to OfferRules for the draw. Unlocked words come from the global
 * save, so unlocking one in a test changes what later calls in it return.
 */
#include "pet/offer/OfferRules.h"

#include <set>

#include <gmock/gmock.h>

#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OfferRulesTest : public GameTest {
protected:
  // Takes the phase from the character's own table row, so phase and key cannot disagree. The key
  // is moved from only after that lookup.
  static OneCharaData Pet(std::string key, Param param = {}) {
    OneCharaData pet;
    pet.SetPhase(ToInt(Defines().charaTable.Get(key)->info.phase));
    pet.SetCurrentCharacterKey(std::move(key));
    pet.param = param;
    return pet;
  }

  // Keeps the given order and holds pointers into the table, so comparing two lists compares rows
  // by address.
  static VorlaList Vorlas(std::vector<int> ids) {
    VorlaList vorlas;
    for (const int id : ids) vorlas.push_back(Defines().FindVorla(id));
    return vorlas;
  }

  // The axis argument is the same for each call, so differences in the result come from the pet
  // and the ticket.
  static VorlaList Candidates(const OneCharaData& pet, ItemType ticket) {
    return QorvUtils::GetCandidateVorlaList(pet, ParamType::LDMYC, ticket);
  }
};

TEST_F(OfferRulesTest, CardsRepeatOnlyWhenCandidatesRunOut) {
  EXPECT_THAT(OfferRules::DrawCards({}, 3), IsEmpty());
  std::set<std::vector<int>> hands;
  for (int i = 0; i < 100; ++i) {
    const auto either = testing::AnyOf(101, 102);
    // Two candidates for four cards: both appear first, in order, and only the remaining two
    // places are filled by chance.
    EXPECT_THAT(OfferRules::DrawCards(Vorlas({101, 102}), 4), ElementsAre(101, 102, either, either));
    const std::vector<int> hand = OfferRules::DrawCards(Vorlas({101, 102, 103}), 3);
    EXPECT_THAT(hand, testing::UnorderedElementsAre(101, 102, 103));
    hands.insert(hand);
  }
  // Three cards can lie in 3! = 6 orders. At even odds, the chance that 100 hands miss one is
  // under one in a million.
  EXPECT_EQ(hands.size(), 6u);
}

TEST_F(OfferRulesTest, CandidatesAreUnlockedWordsOfThePhaseThatAnswerOneQuestion) {
  std::set<QorvCategory> seen;
  for (int i = 0; i < 50; ++i) {
    const VorlaList candidates = Candidates(Pet("02_L"), ItemType::RelotteryTicket);
    // Stops the test on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(candidates.size(), 5u);
    seen.insert(candidates.front()->category);
    for (const Vorla* vorla : candidates) {
      EXPECT_EQ(vorla->category, candidates.front()->category);
      EXPECT_EQ(vorla->phase, Phase::Yosho2);
      EXPECT_EQ(vorla->unlockType, QorvUnlockType::Initial);
    }
  }
  // A single draw stays within one category, so three are seen only because the choice varies
  // between draws.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(OfferRulesTest, EachTicketDrawsItsOwnKind) {
  const OneCharaData pet = Pet("04_Y");
  const std::pair<ItemType, ParamType> tickets[] = {{ItemType::RelotteryTicketLove, ParamType::L},
                                                    {ItemType::RelotteryTicketDark, ParamType::D},
                                                    {ItemType::RelotteryTicketMajime, ParamType::M},
                                                    {ItemType::RelotteryTicketYouki, ParamType::Y},
                                                    {ItemType::RelotteryTicketCool, ParamType::C}};
  for (const auto& [ticket, axis] : tickets) {
    const VorlaList candidates = Candidates(pet, ticket);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_TRUE(HasAny(OfferRules::AxesFedBy(pet, *candidates.front()), axis));
  }
  // Items that are not lottery tickets yield no candidates at all.
  EXPECT_THAT(Candidates(pet, ItemType::QorvGlasses), IsEmpty());
  EXPECT_THAT(Candidates(pet, ItemType::ForceGrad), IsEmpty());
  EXPECT_EQ(QorvUtils::GetCandidateVorlaList(Phase::Kessan, ParamType::Y, ParamType::None).size(), 5u);

  EXPECT_FALSE(OfferRules::CanDrawHook(pet));
  EXPECT_THAT(Candidates(pet, ItemType::RelotteryTicketHook), IsEmpty());
  Mgr::Save().flag().UnlockVorla(905);
  EXPECT_TRUE(OfferRules::CanDrawHook(pet));
  // Checked after the unlock on purpose: earlier, the missing word alone would have explained the
  // refusal. Here it shows that this pet may not draw a hook even when one is unlocked.
  EXPECT_FALSE(OfferRules::CanDrawHook(Pet("03_Y")));
  EXPECT_EQ(Candidates(pet, ItemType::RelotteryTicketHook), Vorlas({905}));
}

TEST_F(OfferRulesTest, AHookShinesOnlyOnTheLastMealOfAPetThatIsCloseToItsCharacter) {
  const Vorla& dragonWord = *Defines().FindVorla(905);
  const OneCharaData dark = Pet("04_D", {0, 24, 0, 12, 0}), loving = Pet("04_L", {40, 0, 0, 0, 0});
  EXPECT_TRUE(OfferRules::IsHookVorla(dark, dragonWord, 1));
  // This and the next two checks each change one thing from the case that shines: two meals left,
  // a pet of another leaning, another word.
  EXPECT_FALSE(OfferRules::IsHookVorla(dark, dragonWord, 2));
  EXPECT_FALSE(OfferRules::IsHookVorla(loving, dragonWord, 1));
  EXPECT_FALSE(OfferRules::IsHookVorla(dark, *Defines().FindVorla(402), 1));
}

TEST_F(OfferRulesTest, AGraduateHasNothingToEat) {
  EXPECT_TRUE(OfferRules::HasAnythingToEat(Pet("01_L")));
  EXPECT_FALSE(OfferRules::HasAnythingToEat(Pet("05_LL")));
}

}  // namespace
