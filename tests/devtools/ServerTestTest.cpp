/*
 * Checks the server test tool: choosing the main pet, boxing surplus pets, fetching sections from
 * the service and uploading them. The pet tests work on local data and use the absence of a save
 * file as proof that a refusal wrote nothing. The fetch and upload tests log in first, then judge
 * the outcome by the logged lines and by the coin count, which is set to different values locally
 * and on the service.
 */
#include "core/save/SaveManager.h"
#include "devtools/servertest/ServerTest.h"
#include "platform/service/ServiceClient.h"
#include "support/OnlineTest.h"

namespace {

class ServerTestTest : public OnlineTest {
protected:
  ServerTest& test = scene.AddChild("serverTest").Add<ServerTest>();
  // Declared before the connection whose callback appends to it, so it is built first and
  // destroyed last.
  std::vector<std::string> lines;
  Connection listening =
      Log::onLine().Connect([this](LogLevel, std::string_view line) { lines.emplace_back(line); });

  // Matches a whole line, not a part of one.
  bool Logged(std::string_view line) const { return std::ranges::find(lines, line) != lines.end(); }
};

TEST_F(ServerTestTest, SetTargetRefusesAPlaceOutsideTheListAndSavesOtherwise) {
  CharaData& chara = Mgr::Save().chara();
  chara.AddNewCharacter(/*asTarget=*/true);
  chara.AddNewCharacter(/*asTarget=*/false);
  const auto count = chara.allCharacters().size();
  // The two nearest places outside the list, one below the first and one past the last.
  for (const int index : {-1, static_cast<int>(count)}) {
    EXPECT_FALSE(test.SetTarget(index, true));
  }
  EXPECT_FALSE(Mgr::Save().accessor(SaveFile::Chara).ExistsFile());

  EXPECT_TRUE(test.SetTarget(1, true));
  EXPECT_TRUE(chara.allCharacters()[1]->isTarget());
  EXPECT_TRUE(Mgr::Save().accessor(SaveFile::Chara).ExistsFile());
}

TEST_F(ServerTestTest, SetTargetKeepsExactlyOneMainPet) {
  CharaData& chara = Mgr::Save().chara();
  for (const bool asTarget : {true, false, false}) chara.AddNewCharacter(asTarget);
  const auto& all = chara.allCharacters();
  // Reads the live list on each call, so the one lambda shows the marks before and after every
  // change.
  const auto mainPets = [&] {
    std::vector<int> marked;
    for (int i = 0; i < std::ssize(all); ++i) {
      if (all[i]->isTarget()) marked.push_back(i);
    }
    return marked;
  };
  // Marking another moves the mark; unmarking the main pet is refused and writes nothing.
  EXPECT_FALSE(test.SetTarget(0, false));
  EXPECT_EQ(mainPets(), std::vector<int>{0});
  EXPECT_FALSE(Mgr::Save().accessor(SaveFile::Chara).ExistsFile());
  EXPECT_TRUE(test.SetTarget(2, true));
  EXPECT_EQ(mainPets(), std::vector<int>{2});
  // Unmarking a pet that is not the main one is accepted, and the mark stays where it was.
  EXPECT_TRUE(test.SetTarget(1, false));
  EXPECT_EQ(mainPets(), std::vector<int>{2});
}

TEST_F(ServerTestTest, SetTargetRefusesAGraduateAndAPalInTheBox) {
  CharaData& chara = Mgr::Save().chara();
  for (const bool asTarget : {true, false, false}) chara.AddNewCharacter(asTarget);
  const auto& all = chara.allCharacters();
  all[1]->SetPhase(ToInt(Phase::Sotsugyo));
  all[2]->inBox = true;
  for (const int index : {1, 2}) {
    EXPECT_FALSE(test.SetTarget(index, true)) << index;
  }
  EXPECT_TRUE(all[0]->isTarget());
  // Both refusals must come before any saving.
  EXPECT_FALSE(Mgr::Save().accessor(SaveFile::Chara).ExistsFile());
}

TEST_F(ServerTestTest, BoxingKeepsTheMainPetAndTakesTheLowestOthersFirst) {
  std::vector<std::shared_ptr<OneCharaData>> all;
  for (int idx = 0; idx < 12; ++idx) {
    all.push_back(std::make_shared<OneCharaData>());
    // The idx values run down from 11 to 0, against the list order, so choosing by position would
    // box the wrong pets.
    all.back()->idx = 11 - idx;
  }
  // The youngest pet, idx 0, is the one being raised.
  all.back()->SetTarget(true);
  // Twelve pets down to ten means boxing two. Idx 0 is the lowest but is the main pet, so 1 and 2
  // go.
  ServerTest::BoxDownTo(all, 10);
  std::vector<int> boxed;
  for (const auto& chara : all) {
    if (chara->inBox) boxed.push_back(chara->idx);
  }
  std::ranges::sort(boxed);
  EXPECT_EQ(boxed, (std::vector<int>{1, 2}));
}

TEST_F(ServerTestTest, AFetchWithAMissingSectionChangesNothing) {
  LogIn();
  Mgr::Save().inplay().coin = 1234;
  // Nothing was uploaded for this login, so the first section looked for is already missing.
  Await(test.FetchUserData(""));
  EXPECT_TRUE(Logged("The service holds no section \"user\": nothing was reloaded"));
  EXPECT_EQ(Mgr::Save().inplay().coin, 1234);
}

TEST_F(ServerTestTest, AFetchComparesAndReloadsTheSevenSectionsWithoutWriting) {
  LogIn();
  Mgr::Save().inplay().coin = 500;
  EXPECT_FALSE(Await(Mgr::Server().UpdateUserData(Mgr::Save())).isError);
  // The service now holds 500 and the game 900. That makes the inplay check fail, and the reload
  // brings 500 back in memory only.
  Mgr::Save().inplay().coin = 900;
  Await(test.FetchUserData(""));
  EXPECT_TRUE(Logged("Check(user): True"));
  EXPECT_TRUE(Logged("Check(inplay): False"));
  EXPECT_TRUE(Logged("Reload SaveData"));
  EXPECT_EQ(Mgr::Save().inplay().coin, 500);
  EXPECT_FALSE(Mgr::Save().accessor(SaveFile::InPlay).ExistsFile());
}

TEST_F(ServerTestTest, AnUnreadableSectionLeavesEveryEarlierOneAsItWas) {
  LogIn();
  Mgr::Save().inplay().coin = 500;
  EXPECT_FALSE(Await(Mgr::Server().UpdateUserData(Mgr::Save())).isError);
  // A copy that is Base64 but no save file, as an older or a broken game might have left.
  const auto written = Await(platform::Service().Call("data/write", {{"data", {{"flag", "AAAA"}}}}));
  // If the service will not store the bad section, there is nothing to fetch and the case cannot
  // be tried.
  if (written.isError) GTEST_SKIP() << "the service refuses such a section: " << written.errorName();
  Mgr::Save().inplay().coin = 900;
  Await(test.FetchUserData(""));
  EXPECT_TRUE(Logged("The section \"flag\" cannot be read: nothing was reloaded"));
  // The stored inplay section is readable and holds 500. Still seeing 900 shows that no section is
  // applied until all of them have been read.
  EXPECT_EQ(Mgr::Save().inplay().coin, 900);
}

TEST_F(ServerTestTest, TheUploadWaitsForOkAndRunsOncePerShowing) {
  LogIn();
  test.UpdateData();
  EXPECT_TRUE(test.dialog->isShown());
  test.dialog->OnCancelPressed();
  EXPECT_FALSE(test.dialog->isShown());
  // Cancelling must close the dialog without starting the upload.
  EXPECT_FALSE(Logged("UploadData"));

  test.UpdateData();
  test.dialog->OnOkPressed();
  // The second press falls on a dialog already answered and must not start another upload.
  test.dialog->OnOkPressed();
  // Gives the upload time to run before its log lines are counted.
  Frames(5);
  EXPECT_EQ(std::ranges::count(lines, "UploadData"), 1);
  const auto fetched = Await(Mgr::Server().FetchUserData(""));
  EXPECT_TRUE(fetched.content.Find("flag").has_value());
}

}  // namespace
