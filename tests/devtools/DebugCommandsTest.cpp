/*
 * Runs the debug menu's commands and input fields against real save data and engine settings. The
 * command cases are a table: each one is called by name, then the reply, the bytes of every save
 * file and the held data are compared with what the case expects. Further fixtures cover changing
 * the pet, the frame rate and resolution fields, and the time scale. Those that touch static
 * engine settings put them back on destruction, so that later tests start from the same values.
 */
#include <fstream>
#include <sstream>

#include "core/save/SaveManager.h"
#include "devtools/debug/DebugCommands.h"
#include "devtools/debug/Picker.h"
#include "devtools/debug/QorvDebug.h"
#include "devtools/widgets/DebugFields.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InputField.h"
#include "support/GameTest.h"

namespace {

using devtools::QorvDebug;

/// One command through the menu's table, with no room around it: what it tells, which save files it
/// rewrites, and what it leaves in the held data.
struct CommandCase {
  // Becomes the suffix of the test's name, so it must be unique within the table and a valid test
  // name.
  const char* name;
  const char* command;
  const char* argument;
  /// A part of the menu's foot line, or empty when the command has nothing to object to.
  const char* told;
  // Exactly these files must differ after the command; an empty list means that none may.
  std::vector<SaveFile> written;
  // Runs after the command and looks at the data in memory, which may be ahead of the files.
  std::function<bool(SaveManager&)> holds;
};

// A file that cannot be opened gives an empty string, so a file that a command newly creates with
// content counts as changed.
std::string Bytes(SaveFile file) {
  std::ifstream in(Mgr::Save().accessor(file).filePath(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct DebugCommandsTest : GameTest, testing::WithParamInterface<CommandCase> {
  // Every file is saved first so that a later difference comes from the command and not from a
  // first save.
  DebugCommandsTest() { Mgr::Save().SaveAllData(); }

  QorvDebug& menu = scene.AddChild("debug").Add<QorvDebug>();
};

// The gauge value expected in new save data; the test asserts it before the command runs, so a
// refused argument can be shown to have left it alone.
constexpr int FreshGaugePerTap = 100;

bool GaugeIsFresh(SaveManager& save) {
  return save.play().passive.qorvGuagePerTap == FreshGaugePerTap;
}

TEST_P(DebugCommandsTest, ACommandWritesOnlyItsOwnFilesAndABadArgumentChangesNothing) {
  const CommandCase& test = GetParam();
  ASSERT_TRUE(GaugeIsFresh(Mgr::Save()));
  std::vector<std::string> before;
  // Filled in enum order and later indexed by the enum's number, so the SaveFile values must run
  // from 0 without gaps.
  for (const auto& entry : EnumEntries<SaveFile>) before.push_back(Bytes(entry.value));

  const std::string told = menu.Call(test.command, test.argument);

  if (*test.told) {
    EXPECT_NE(told.find(test.told), std::string::npos) << told;
  } else {
    // With no reply expected, only the wording of a refusal over an argument is ruled out; the
    // rest of the reply is free.
    EXPECT_EQ(told.find("needs"), std::string::npos) << told;
  }
  // Goes through all the files, not just the listed ones, so that a command writing one file too
  // many fails as well.
  for (const auto& entry : EnumEntries<SaveFile>) {
    const bool isWritten = std::ranges::find(test.written, entry.value) != test.written.end();
    EXPECT_EQ(Bytes(entry.value) != before[ToInt(entry.value)], isWritten) << entry.name;
  }
  EXPECT_TRUE(test.holds(Mgr::Save()));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DebugCommandsTest,
    testing::Values(
        CommandCase{"GaugeTakesAWholeNumber",
                    "SetQorvGuagePerTap",
                    " 300 ",
                    "",
                    {SaveFile::Play},
                    [](SaveManager& save) { return save.play().passive.qorvGuagePerTap == 300; }},
        CommandCase{"GaugeRefusesZero", "SetQorvGuagePerTap", "0", "above 0", {}, GaugeIsFresh},
        CommandCase{"GaugeRefusesBelowZero", "SetQorvGuagePerTap", "-4", "above 0", {}, GaugeIsFresh},
        CommandCase{"GaugeRefusesText", "SetQorvGuagePerTap", "3x", "whole number", {}, GaugeIsFresh},
        CommandCase{
            "GaugeRefusesTooLarge", "SetQorvGuagePerTap", "99999999999", "whole number", {}, GaugeIsFresh},
        CommandCase{"GaugeNeedsAnArgument", "SetQorvGuagePerTap", "", "needs an argument", {}, GaugeIsFresh},
        CommandCase{"PlainCommandsTakeNoArgument",
                    "PowerUP",
                    "1",
                    "takes no argument",
                    {},
                    [](SaveManager& save) { return save.play().rankData.qorvRank == 1; }},
        CommandCase{
            "AnUnknownNameRunsNothing", "SetQorvGaugePerTap", "5", "No found method", {}, GaugeIsFresh},
        // The coins stay in the held data until the next save; the gems and the errand go at once.
        CommandCase{"RichWritesPlayAndItems",
                    "MakeDebugData",
                    "",
                    "",
                    {SaveFile::Play, SaveFile::Item},
                    [](SaveManager& save) {
                      return save.inplay().coin == 9'999'900 && save.item().gem() >= 999'999;
                    }},
        CommandCase{"PowerUpWritesPlay",
                    "PowerUP",
                    "",
                    "",
                    {SaveFile::Play},
                    [](SaveManager& save) {
                      return save.play().rankData.qorvRank == DefineManager::MaxQorvRank &&
                             save.play().passive.maxSizeOfRoom == 50;
                    }},
        CommandCase{"EveryMenuUnlocks",
                    "UnlockedAll",
                    "",
                    "",
                    {SaveFile::Flag},
                    [](SaveManager& save) {
                      return save.flag().IsFlagOn(FlagType::UnlockedCamera) &&
                             save.flag().IsFlagOn(FlagType::UnlockedNews) &&
                             save.flag().IsFlagOn(FlagType::UnlockedFriend);
                    }},
        CommandCase{"FurnitureWaitsForTheNextSave",
                    "UnlockAllFur",
                    "",
                    "",
                    {},
                    [](SaveManager& save) {
                      return save.flag().IsFurnitureUnlock(Defines().furniture.infoTable.rows.front().id);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// The menu member is initialised before the constructor body, so the dropdown can be set up there.
// The save between gives the file contents that the test compares with.
struct DebugPetTest : GameTest {
  DebugPetTest() {
    Mgr::Save().chara().AddNewCharacter(/*asTarget=*/true);
    Mgr::Save().SaveAllData();
    menu.SetupCharacterDropdown();
  }

  // Takes the key of the first table row in that phase, or an empty string when no row has it.
  static std::string KeyAt(Phase phase) {
    for (const auto& row : Defines().charaTable) {
      if (row.info.phase == phase) return row.info.key;
    }
    return "";
  }

  QorvDebug& menu = scene.AddChild("debug").Add<QorvDebug>();
};

TEST_F(DebugPetTest, ThePetBecomesAnotherCharacterButNeverAGraduate) {
  // The same pointer is read before and after the change, so the command must alter this pet in
  // place and not put another object in its stead.
  const auto pet = Mgr::Save().chara().mainCharaData();
  const std::string before = Bytes(SaveFile::Chara), first = pet->currentCharacterKey();
  ASSERT_TRUE(menu.characterDropdown->Select(KeyAt(Phase::Sotsugyo)));
  // The refusal must leave both the key and the phase as they were.
  EXPECT_NE(menu.Call("ChangeCharacter").find("graduated"), std::string::npos);
  EXPECT_EQ(pet->currentCharacterKey(), first);
  EXPECT_EQ(pet->phaseType(), Phase::Yosho1);

  ASSERT_TRUE(menu.characterDropdown->Select(KeyAt(Phase::Kessan)));
  menu.Call("ChangeCharacter");
  EXPECT_EQ(pet->currentCharacterKey(), KeyAt(Phase::Kessan));
  EXPECT_EQ(pet->phaseType(), Phase::Kessan);
  EXPECT_EQ(Bytes(SaveFile::Chara), before) << "the change waits for the next save";
}

// Screen size and frame rate are static, so they are copied when the fixture is built and restored
// when it goes, even after a failed check.
struct DebugFieldsTest : GameTest {
  ~DebugFieldsTest() override {
    Screen::Resize(size);
    Screen::targetFrameRate = rate;
  }
  const Vec2 size = Screen::size();
  const int rate = Screen::targetFrameRate;
};

TEST_F(DebugFieldsTest, AFieldTakesOnlyAWholeNumberInReason) {
  auto& fps = scene.AddChild("fps").Add<devtools::DebugSetFps>();
  for (const char* bad : {"abc", "", "3.5"}) {
    fps.valueText->SetText(bad);
    fps.SetFps();
  }
  EXPECT_EQ(Screen::targetFrameRate, rate);
  fps.valueText->SetText("30");
  fps.SetFps();
  EXPECT_EQ(Screen::targetFrameRate, 30);

  // Odd sizes make the rounding visible in the last check and differ from every value tried.
  Screen::Resize({541, 961});
  auto& resolution = scene.AddChild("resolution").Add<devtools::DebugSetResolution>();
  for (const char* bad : {"abc", "0", "-270", "200000"}) {
    resolution.valueText->SetText(bad);
    resolution.SetScreenResolution();
    EXPECT_EQ(Screen::size(), Vec2(541, 961)) << bad;
  }
  resolution.valueText->SetText("270");
  resolution.SetScreenResolution();
  // The height follows the width: 270 × 961 / 541 is about 479.6, which is cut to 479.
  EXPECT_EQ(Screen::size(), Vec2(270, 479)) << "both halve, and the fractions are cut off";
}

struct DebugTimeScaleTest : GameTest {
  QorvDebug& menu = scene.AddChild("debug").Add<QorvDebug>();
  const float kept = Time::scale;
  ~DebugTimeScaleTest() override { Time::scale = kept; }
};

TEST_F(DebugTimeScaleTest, FastenTogglesTenfoldAndBack) {
  // The earlier scale is not remembered. From 0.5 the first call gives 5, and the second gives 1
  // instead of 0.5; starting at 10, the first call already goes back to 1.
  for (const auto& [from, first, second] :
       std::vector<std::tuple<float, float, float>>{{1, 10, 1}, {0.5f, 5, 1}, {10, 1, 10}}) {
    Time::scale = from;
    menu.Call("Fasten");
    EXPECT_FLOAT_EQ(Time::scale, first) << from;
    menu.Call("Fasten");
    EXPECT_FLOAT_EQ(Time::scale, second) << from;
  }
}

}  // namespace
