/*
 * Builds widgets below a canvas and drives them as a player would, with touches, the wheel and
 * typed text. Show builds a widget and lets one frame pass, after which its parts are looked up by
 * name and measured or touched. Callbacks append to one string, so the number and order of clicks
 * are compared together.
 */
#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"
#include "support/EngineTest.h"

namespace {

using namespace kit;

struct WidgetTest : EngineTest {
  WidgetTest() { scene.Add<Canvas>(); }

  void Show(const Widget& widget) {
    widget.Build(scene);
    Frames(1);
  }

  // The result of the search is dereferenced unchecked, so the name must exist in the scene.
  Node& Part(std::string_view name) { return *scene.Find(name); }
  Vec2 Middle(std::string_view name) { return ScreenRectOf(Part(name)).center(); }

  // The finger moves in five steps with a frame before each, which gives a drag a speed when it is
  // lifted. The two frames after the release let its effects happen before the test looks.
  static void Swipe(Vec2 from, Vec2 to) {
    Input::Press(0, from);
    for (int i = 1; i <= 5; ++i) {
      Frames(1);
      Input::Move(0, Lerp(from, to, static_cast<float>(i) / 5));
    }
    Input::Release(0);
    Frames(2);
  }
  void Tap(std::string_view name) { Swipe(Middle(name), Middle(name)); }

  Widget Counting(const std::string& name) {
    return Button(name, name).OnClick([this, name] { clicks += name; });
  }

  std::string clicks;
};

TEST_F(WidgetTest, ARowSharesItsRoomAndAColumnFollowsItsText) {
  Show(
      Column({Row({Box().Named("fixed").Size(100, 50), Box().Named("one").Grow(), Box().Named("two").Grow(2)})
                  .Spacing(10),
              Body("short")})
          .Named("page")
          .Padding(20)
          .Width(460));
  // Of the 460, the padding takes 40, the fixed box 100 and the two gaps 20. The remaining 300 are
  // shared 1 to 2, as 100 and 200.
  EXPECT_EQ(Part("one").size(), Vec2(100, 50));
  EXPECT_EQ(Part("two").size(), Vec2(200, 50));

  const float before = Part("page").size().y;
  Part("body").Get<UIText>()->SetText("a text that is far too long for a single line of this page");
  Frames(1);
  EXPECT_GT(Part("page").size().y, before + Theme::BodyText);
  EXPECT_FALSE(Part("body").Get<UIText>()->overflows());
  Part("body").SetActive(false);
  Frames(1);
  // An inactive child takes no height, so the row's 50 and the padding of 2 * 20 are left.
  EXPECT_EQ(Part("page").size().y, 90);
}

TEST_F(WidgetTest, AClickNeedsAnOpenInterfaceAndAFingerLiftedOnTheButton) {
  Show(Column({Counting("a"), Counting("b")}));
  Swipe(Middle("a"), Middle("b"));
  Tap("b");

  Input::Press(0, Middle("a"));
  Frames(1);
  Input::CancelTouches();
  Frames(2);
  EventSystem::SetEnabled(false);
  Tap("a");
  EventSystem::SetEnabled(true);
  Part("a").Get<UIButton>()->interactable = false;
  Tap("a");
  // Only the plain tap on b counted. The swipe from a to b, the cancelled touch, the tap with
  // events switched off and the tap on a button that is not interactable added nothing.
  EXPECT_EQ(clicks, "b");

  EXPECT_TRUE(EventSystem::selected());
  Swipe({1, 1}, {1, 1});
  EXPECT_FALSE(EventSystem::selected());
}

TEST_F(WidgetTest, AListGlidesOnAfterADragSpringsBackAndSnaps) {
  Show(Scroll("list", Column({Counting("a"), Gap(2000)})).Size(600, 600));
  ScrollView& list = *Part("list").Get<ScrollView>();
  Swipe(Middle("a"), Middle("a") + Vec2(0, 40));
  const float released = list.offset();
  Seconds(3);
  // The finger moved only 40, so the further way comes from the speed it had when lifted.
  EXPECT_GT(list.offset(), released + 50);
  EXPECT_EQ(clicks, "");

  Swipe(Middle("list"), Middle("list") - Vec2(0, 400));
  Seconds(3);
  EXPECT_EQ(list.offset(), 0);

  list.snapStep = 100;
  Input::Move(0, Middle("list"));
  // The pointer was put over the list first. Three notches make three steps of 100, so the list
  // rests at 300 with index 300 / 100 = 3.
  Input::TurnWheel(-3);
  Seconds(1);
  EXPECT_EQ(list.offset(), 300);
  EXPECT_EQ(list.index(), 3);
}

TEST_F(WidgetTest, AChangedCopyLeavesItsOriginAsItWasAndEveryBuildRunsTheStepsInOrder) {
  std::string steps;
  const Widget base = Row({Box().Named("inner")}).Named("base").With([&](Node&) { steps += "a"; });
  const Widget changed = base.Width(300).With([&](Node&) { steps += "b"; }).Holding({Box().Named("badge")});
  base.Build(scene);
  changed.Named("first").Build(scene);
  changed.Named("second").Build(scene);
  // The base adds "a". Each build of the changed copy runs the inherited step before its own and
  // adds "ab".
  EXPECT_EQ(steps, "aabab");
  for (const char* name : {"base", "first", "second"}) {
    SCOPED_TRACE(name);
    const Handle<Node> built = scene.Find(name);
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->Find("inner"));
    const bool isChanged = std::string_view(name) != "base";
    EXPECT_EQ(bool(built->Find("badge")), isChanged);
    EXPECT_EQ(built->Get<LayoutElement>()->width, isChanged ? std::optional(300.0f) : std::nullopt);
  }
}

TEST_F(WidgetTest, OneTabOfAGroupStaysOn) {
  const auto tab = [&](const std::string& name) {
    return Tab(name, name).OnToggle([this, name](bool isOn) { clicks += (isOn ? "+" : "-") + name; });
  };
  Show(Row({tab("a"), tab("b")}).Add<ToggleGroup>());
  for (const char* name : {"a", "a", "b"}) Tap(name);
  // The second tap on a adds nothing, because the group does not let its last tab go off. Tapping
  // b reports a going off before b comes on.
  EXPECT_EQ(clicks, "+a-a+b");
}

TEST_F(WidgetTest, AFieldCountsUtf16UnitsAndLeavesAnUnfinishedCompositionOut) {
  Show(Field("name", "", 4).Width(600));
  Tap("name");
  // The limit is 4 units: "a" takes one and the emoji, a surrogate pair, two. That leaves room for
  // just one of the two characters typed later. The line break is not kept.
  Input::Type("a😀\n");
  Input::Compose("か");
  Frames(1);
  // The label shows the unfinished composition at the end, while the field's own text does not
  // hold it yet.
  EXPECT_EQ(Part("text").Get<UIText>()->text(), "a😀か");
  EXPECT_EQ(Part("name").Get<InputField>()->text(), "a😀");
  Input::Type("蚊蚊");
  Frames(1);
  EXPECT_EQ(Part("name").Get<InputField>()->text(), "a😀蚊");
}

}  // namespace
