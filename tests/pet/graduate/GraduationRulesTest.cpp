/*
 * Tests the end of a pet's life: the parting words, the coins, who stays or leaves, and the birth
 * that follows. The fixture fills the global save with graduates, and the rules then read and
 * change that same save. The graduation record is part of it, so a test steers the outcome by
 * writing to the record before calling Conclude.
 */
#include "pet/graduate/GraduationRules.h"

#include <gmock/gmock.h>

#include "support/GameTest.h"

using namespace GraduationRules;

namespace {

class GraduationRulesTest : public GameTest {
protected:
  // The new pet joins the shared save, and the returned pointer is the one its list holds, which
  // lets tests compare the list with pointers.
  std::shared_ptr<OneCharaData> AddGraduate() {
    const auto graduate = save.chara().AddNewCharacter(true);
    graduate->SetPhase(ToInt(Phase::Sotsugyo));
    graduate->SetCurrentCharacterKey("05_LD");
    graduate->param = {18, 18, 0, 0, 0};
    return graduate;
  }

  // Must stay above record, which is bound through save; members are initialised in order of
  // declaration.
  SaveManager& save = Mgr::Save();
  GraduateData& record = save.state().graduate;
};

TEST_F(GraduationRulesTest, TheWordsFitThePetAndAreChosenOnce) {
  const auto pet = AddGraduate();
  const GraduationWords hungry = SelectWord(*pet, record);
  EXPECT_EQ(hungry.diagnosis->type, pet->param.GetParamType());
  // Before any meal there is just a diagnosis, with neither favourite nor word.
  EXPECT_FALSE(hungry.favorite || hungry.word);

  for (const int id : {101, 112, 123}) pet->EatVorla(id);
  const GraduationWords first = SelectWord(*pet, record);
  EXPECT_THAT(pet->vorlaIds(), testing::Contains(record.gradQorvId));
  EXPECT_EQ(first.word->category, first.favorite->category);
  // The pick is kept in record.gradQorvId, so ten repeats must return the same rows. The diagnosis
  // even matches the one made before the meals.
  for (int restart = 0; restart < 10; ++restart) {
    const GraduationWords again = SelectWord(*pet, record);
    EXPECT_EQ(std::tie(again.diagnosis, again.favorite, again.word),
              std::tie(hungry.diagnosis, first.favorite, first.word));
  }
}

TEST_F(GraduationRulesTest, OnlyANewFaceEarnsTheBonusAndBothTakeTheCoinBonus) {
  const CharaInfo rare{.rarity = Rarity::SuperRare};
  save.play().passive.coinPercent = 50;
  // 4500 is 3000 plus the 50 percent; below, 15000 is likewise 10000 plus half.
  EXPECT_EQ(CalcGradCoin(save.play()), 4500);
  EXPECT_EQ(CalcNewFound(rare, {.isNew = false}, save.play()), 0);
  EXPECT_EQ(CalcNewFound(rare, {.isNew = true}, save.play()), 15000);
}

TEST_F(GraduationRulesTest, AStayerTakesThePlaceOfThePalWhoWasChosenEvenOnAnErrand) {
  const int elder = AddGraduate()->idx;
  const auto pet = AddGraduate();
  save.play().shopping.characterIndex = elder;
  save.inplay().coin = 5;
  // The pal to be replaced is also the one out shopping, so Conclude has to end the errand as well
  // as remove the pal.
  record = {.gradQorvId = 112, .trashCharaIndex = elder};

  Conclude(save, {.isStaying = true, .coins = 3000});
  EXPECT_THAT(save.chara().allCharacters(), testing::ElementsAre(pet));
  EXPECT_FALSE(save.play().shopping.isShopping());
  EXPECT_EQ(pet->likeId, 112);
  EXPECT_EQ(save.inplay().coin, 3005);
}

TEST_F(GraduationRulesTest, ALeaverTakesNobodyWithIt) {
  const auto elder = AddGraduate();
  AddGraduate();
  // The record names the elder, but with isStaying false that choice is ignored and the newest pet
  // goes.
  record.trashCharaIndex = elder->idx;
  Conclude(save, {.isStaying = false});
  EXPECT_THAT(save.chara().allCharacters(), testing::ElementsAre(elder));
}

TEST_F(GraduationRulesTest, ABirthThatIsRepeatedAddsOnePetAndBoxesTheOldest) {
  for (int i = 0; i < 4; ++i) AddGraduate()->inBox = i == 0;
  BeginNextLife(save.chara());
  BeginNextLife(save.chara());
  EXPECT_EQ(save.chara().totalMadeCharacterSize(), 5);
  // BoxOverflow changes the save, so these calls build on each other. Pet 0 is boxed already,
  // leaving 1 to 4 outside: a limit of 4 boxes none and 2 boxes pets 1 and 2. A limit of 0 then
  // boxes 3 but spares 4, the newest.
  EXPECT_THAT(BoxOverflow(save.chara(), 4), testing::IsEmpty());
  EXPECT_THAT(BoxOverflow(save.chara(), 2), testing::ElementsAre(1, 2));
  EXPECT_THAT(BoxOverflow(save.chara(), 0), testing::ElementsAre(3));
}

}  // namespace
