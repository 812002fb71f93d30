/*
 * Exercises the small helpers one by one: index windows, CSV fields, the link button, the log
 * window, field binding, canvas scaling and the screenshot key. The interactive ones are driven as
 * in the running program, through button clicks, log lines and key presses followed by frames, and
 * are judged by what they emit, show or write to disk.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/helpers/CsvParser.h"
#include "core/helpers/Debugger.h"
#include "core/helpers/EnglishVersion.h"
#include "core/helpers/LogDebugger.h"
#include "core/helpers/PartialUpdater.h"
#include "core/helpers/TabletMatching.h"
#include "core/helpers/UIScriptCreatorUtils.h"
#include "core/helpers/URLOpener.h"
#include "engine/files/Paths.h"
#include "engine/files/Preferences.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/InputField.h"
#include "support/EngineTest.h"

namespace {

using HelpersTest = EngineTest;

// The last index is exclusive. With 10 items in steps of 4 the third window is cut to 8-10 and the
// next starts over at 0; a cyclic one wraps instead, 8 + 4 - 10 giving 8-2, and goes on from 2.
TEST_F(HelpersTest, UpdatersStepWindowsOverTheirRange) {
  const auto windows = [](bool isCyclic) {
    Generic::PartialUpdater updater(10, 4);
    updater.cyclicLastIndex = isCyclic;
    std::string seen;
    for (int i = 0; i < 4; ++i) {
      updater.OnUpdate();
      seen += fmt::format("{}-{} ", updater.firstIndex, updater.lastIndex);
    }
    return seen;
  };
  EXPECT_EQ(windows(false), "0-4 4-8 8-10 0-4 ");
  EXPECT_EQ(windows(true), "0-4 4-8 8-2 2-6 ");

  std::string visited;
  Generic::ActionPartialUpdater updater([&](int index) { visited += std::to_string(index); }, 5, 3);
  for (int i = 0; i < 3; ++i) updater.OnUpdate();
  // The three updates visit 012, 340 and 123: the action variant wraps within a window, so each
  // update makes three calls.
  EXPECT_EQ(visited, "012340123");
  EXPECT_THROW(Generic::PartialUpdater(5, 0), std::invalid_argument);
}

// Unlike ParseCsv, a blank line gives a row with one empty field. Blanks around a field are
// trimmed, a written backslash and n become a line break, other backslashes are dropped, and the
// final line break adds no row.
TEST_F(HelpersTest, CsvFieldsSplitOutsideQuotesAndAreCleaned) {
  const std::vector<std::vector<std::string>> rows{{"a", "b, \"c\"", ""}, {""}, {"one\ntwo", "xy", "\""}};
  EXPECT_EQ(CsvParser::ReadAsList("a , \"b, \"\"c\"\"\",\r\n\r\none\\ntwo,x\\y,\"\"\"\"\n"), rows);
}

// Only the last address passes: the others have another scheme, no scheme, no text or a blank
// inside. The test adds no button; it finds one on the node once the opener is there.
TEST_F(HelpersTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  const Connection listening =
      Browser::onOpen().Connect([&](std::string_view url) { opened.emplace_back(url); });
  auto& opener = scene.Add<URLOpener>();
  for (const char* url : {"file:///etc/passwd", "--help", "", "http://a b", "https://example.org/?a=1&b=2"}) {
    opener.urlToOpen = url;
    scene.Get<UIButton>()->onClick.Emit();
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=1&b=2"});
}

TEST_F(HelpersTest, TheLogWindowShowsTheNewestLineFirstAndTogglesItsSize) {
  scene.Add<Canvas>();
  auto& window = scene.Add<TobrenUtils::LogDebugger>();
  window.rect = scene.AddChild("window");
  window.textUI = window.rect->Add<UIText>();
  window.minButtonText = scene.AddChild("button").Add<UIText>();
  window.maxLength = 3;
  window.Setup();
  window.Enable();
  Log::Info("first");
  Log::Warning("second");
  window.Denable();
  Log::Info("third");
  // The newest line stays whole and the text before it is cut to maxLength, so first becomes fir.
  // The line logged after Denable does not appear.
  EXPECT_EQ(window.textUI->text(), "<color=yellow>second</color>\nfir");

  window.OnMMButtonClick();
  EXPECT_EQ(window.rect->size(), Vec2(500));
  window.OnMMButtonClick();
  EXPECT_EQ(window.rect->size(), scene.size());
}

// The number stands among the listed fields to show that binding copes with a member that is not a
// handle.
struct TestScreen : Component {
  Handle<UIText> title, absent;
  int number = 0;
  VORLAPET_FIELDS(title, absent, number)
};

// Two nodes are called title, and the later one, nested in the panel, wins. A name without a node
// leaves its handle empty.
TEST_F(HelpersTest, FieldsAreBoundToTheLastNodeOfTheirName) {
  scene.AddChild("title").Add<UIText>();
  auto& last = scene.AddChild("panel").AddChild("title").Add<UIText>();
  auto& screen = scene.Add<TestScreen>();
  UIScriptCreator::UIScriptCreatorUtils::SetSerializeField(screen);
  EXPECT_EQ(screen.title.get(), &last);
  EXPECT_FALSE(screen.absent);
}

TEST_F(HelpersTest, APhoneCanvasScalesByWidthAndATabletCanvasByHeight) {
  Screen::Resize({540, 480});
  // At 540 by 480 a phone gets a width of 1080 and so a height of 480 * 2 = 960; a tablet gets a
  // height of 1920 and so a width of 540 * 4 = 2160.
  for (const auto& [isTablet, size] : {std::pair(false, Vec2(1080, 960)), {true, {2160, 1920}}}) {
    Node& canvas = scene.AddChild("canvas").Add<Canvas>().node();
    canvas.Add<TabletMatching>(isTablet);
    EXPECT_EQ(canvas.size(), size);
  }
  Screen::Resize({540, 960});
}

TEST_F(HelpersTest, TheScreenshotKeySavesNumberedPictures) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const Path folder = std::filesystem::temp_directory_path() / fmt::format("vorlapet-shots-{}", getpid());
  Paths::SetData(folder);
  std::vector<std::string> lines;
  const Connection logging =
      Log::onLine().Connect([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  scene.Add<Generic::Debugger>();
  for (const char* file : {"screenshot0.png", "screenshot1.png"}) {
    Input::PressKey(Key::Screenshot);
    Frames(2);
    EXPECT_EQ(Sprite::FromFile(folder / "temp" / file).size(), Screen::size());
    EXPECT_THAT(lines, testing::Contains("CaptureScreenshot: " + (folder / "temp" / file).string()));
  }
  // The stored count is also the number of the next picture, which is why screenshot2.png is the
  // name that must not appear below.
  EXPECT_EQ(Preferences::GetInt(Generic::Debugger::savedKey), 2);
  // Typed into a field, the same key is a letter.
  scene.Add<Canvas>();
  EventSystem::Select(kit::Field("field").Build(scene));
  Input::PressKey(Key::Screenshot);
  Frames(2);
  EXPECT_FALSE(std::filesystem::exists(folder / "temp" / "screenshot2.png"));
  std::filesystem::remove_all(folder);
}

}  // namespace
