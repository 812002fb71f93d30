/*
 * Tests how a pet picks what to say: which lines fit the situation, which of those win, which
 * eaten word a line is about and how the player's name is put in. The shared context describes the
 * pet and its situation, and the tests alter it step by step. Selection is checked on a small
 * table built in the fixture, while the later tests use the real lines.
 */
#include "pet/speech/MsgManager.h"

#include "core/defines/DefineManager.h"
#include "engine/text/RichText.h"
#include "support/GameTest.h"

namespace {

using enum ParamType;

class MsgManagerTest : public GameTest {
protected:
  /// The ids of the lines that a plant of type LY, who has eaten vorla 1 (love), may greet with.
  std::vector<int> Candidates(std::vector<SerifBase> lines) {
    DefineManager defines;
    defines.charaTable.rows = {{.info = {.key = "01_L", .type = LY, .category = CharaCategory::Plant}}};
    defines.vorlaTable.rows = {{.vorlaId = 1, .paramType = L}};
    for (SerifBase& line : lines) {
      // The count before the push is the index of the line, so expected ids are positions in the
      // list that was passed in.
      line.serifId = defines.loginSerifTable.Count();
      line.contextType = context.type;
      defines.loginSerifTable.rows.push_back(line);
    }
    // Set up once the rows are in place. The lines come back as pointers, so their ids are copied
    // out before the local tables go.
    auto& msg = scene.Add<MsgManager>();
    msg.Setup();
    context.chara->EatVorla(1);

    std::vector<int> ids;
    for (const SerifBase* line : msg.ChooseSerifCandidates(context)) ids.push_back(line->serifId);
    return ids;
  }

  MsgContext context{.type = ContextType::OnLogin, .chara = std::make_shared<OneCharaData>()};
};

TEST_F(MsgManagerTest, KeepsTheMostParticularOfTheLinesThatFit) {
  // These facts hold for all the cases below, so a line may ask for the reward, the hour or the
  // friendship as well as the type.
  context.reward.emplace(RewardType::CharaGift, 3, 1);
  context.periodOfTime = PeriodType::Night;
  context.friendShip = FriendShipType::Friend;
  // Unfitting lines drop out, then the closest fit wins. For a pet of type LY, L and Y share one
  // mark each, so they tie and both beat the open line, giving 0 and 2. LD asks for a mark the pet
  // lacks, so nothing is left.
  const struct {
    const char* what;
    std::vector<SerifBase> lines;
    std::vector<int> expected;
  } cases[] = {
      {"the nearer type", {{.charaType = L}, {.charaType = LY}, {}}, {1}},
      {"equals, in order", {{.charaType = L}, {}, {.charaType = Y}}, {0, 2}},
      {"a mark it lacks", {{.charaType = LD}}, {}},
      {"its own line", {{.charaType = LY}, {.targetCharas = {"01_L"}}, {.targetCharas = {"02_L"}}}, {1}},
      {"its family",
       {{.charaCategory = CharaCategory::Food}, {.charaCategory = CharaCategory::Plant}, {}},
       {1}},
      {"the reward", {{.rewardIds = {4}}, {.rewardType = RewardType::Coin}, {.rewardIds = {2, 3}}, {}}, {2}},
      {"the hour", {{.periodOfTime = PeriodType::Morning}, {.periodOfTime = PeriodType::Night}}, {1}},
      {"what it ate",
       {{.qorvType = D}, {.qorvType = L}, {.qorvType = L, .qorvCategory = QorvCategory::Feeling}},
       {1}},
      {"the friendship", {{.friendShip = FriendShipType::Stranger}, {}}, {1}},
      {"a name not yet chosen", {{.charaType = LY, .hasPlayerName = true}, {}}, {1}},
  };
  for (const auto& each : cases) EXPECT_EQ(Candidates(each.lines), each.expected) << each.what;
}

TEST_F(MsgManagerTest, ALineIsAboutAWordOfItsOwnKind) {
  // Eating the whole table ensures that a word of each wanted kind is there; ChooseVorla puts its
  // pick into the context.
  for (const Vorla& vorla : Defines().vorlaTable) context.chara->EatVorla(vorla.vorlaId);
  for (const ParamType type : {L, D, C}) {
    MsgManager::ChooseVorla({.qorvType = type, .qorvCategory = QorvCategory::Feeling}, context);
    EXPECT_EQ(context.vorla->paramType, type);
    EXPECT_EQ(context.vorla->category, QorvCategory::Feeling);
  }
}

TEST_F(MsgManagerTest, EveryCharacterHasALineForEverySituation) {
  for (const CharaTemplate& chara : Defines().charaTable) {
    context.chara->SetCurrentCharacterKey(chara.info.key);
    for (const auto& [name, type] : EnumEntries<ContextType>) {
      context.type = type;
      // Any is no situation of its own, so it must find no line, while the others must find one.
      EXPECT_EQ(Mgr::Msg().ChooseSerif(context) != nullptr, type != ContextType::Any)
          << chara.info.key << " " << name;
    }
  }
}

TEST_F(MsgManagerTest, SpeaksAPlayersNameAsTypedWithACapitalAtTheStart) {
  // The accented first letter tests capitals beyond ASCII. The tag must come through as plain
  // text: had it been taken as markup, Strip would have removed it.
  Mgr::Save().user().userName = "élan<size=900>";
  Mgr::Save().user().hasNameChanged = true;
  // Looks for a line that opens with the name's placeholder, since the capital is due only at the
  // start.
  const auto opensWithName = [](const SerifBase* line) { return Localize(line->key()).starts_with("{3}"); };
  const auto line = std::ranges::find_if(Mgr::Msg().allSerifs, opensWithName);
  ASSERT_NE(line, Mgr::Msg().allSerifs.end());
  EXPECT_TRUE(RichText::Strip(Mgr::Msg().Format(**line, context)).starts_with("Élan<size=900>"));
}

}  // namespace
