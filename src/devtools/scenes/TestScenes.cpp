/*
 * Keeps the developer test scenes in one table, from which the listing, the lookup and the
 * registration are all served. A row pairs a name with a function that puts the scene's component
 * on a root node, so adding a scene means adding a row. The small classes before the table give a
 * common frame to components that do not build one themselves. Names and Has read only the table
 * and so do not depend on Register having run.
 */
#include "devtools/scenes/TestScenes.h"

#include "devtools/DevScenes.h"
#include "devtools/aids/Loading.h"
#include "devtools/aids/SmallAids.h"
#include "devtools/scenes/CommonTest.h"
#include "devtools/scenes/InfiniteScrollTest.h"
#include "devtools/scenes/LocalPushTest.h"
#include "devtools/scenes/MsgPackTest.h"
#include "devtools/scenes/PopupTest.h"
#include "devtools/scenes/ServerScenes.h"
#include "devtools/scenes/SmallTests.h"
#include "devtools/scenes/TestSaveDataScene.h"
#include "devtools/scenes/VorlaTest.h"
#include "devtools/servertest/ServerTest.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace {

/// The birthday wheels on a test scene's frame.
class BirthdayInputScene : public TestScene {
public:
  void OnCreated() override {
    using namespace kit;
    BuildScreen("BirthdayInputExample", {Box().Height(440).Add<BirthdayInputExample>()});
  }
};

/// A box that drops onto a floor and two steps as the pointer moves it sideways.
class CastTestScene : public TestScene {
public:
  void OnCreated() override {
    using namespace kit;
    BuildScreen("CastTest",
                {Body("Move the pointer left and right: the box lands on what is below it.").Height(160)},
                Backdrop::Stage);
    const Handle<Camera> camera = node().AddChild("camera").Add<Camera>();
    camera->priority = 10;
    // A block's top is its centre plus half its height: -3.5 for the floor, -2.5 for the step and
    // -1 for the shelf. The step spans x from -4.5 to -1.5 and the shelf from 2 to 4, so moving
    // sideways puts the box over different heights.
    AddBlock("floor", {0, -4, 0}, {14, 1, 4}, 1.4f);
    AddBlock("step", {-3, -3, 0}, {3, 1, 4}, 0.5f);
    AddBlock("shelf", {3, -1.5f, 0}, {2, 1, 4}, 0.35f);
    Node& box = node().AddChild("castBox");
    // One unit high and centred at 2, the box has its underside at 1.5, clear of the highest
    // block.
    box.SetPosition({0, 2, 0});
    box.Add<BoxCollider>(Vec3(1));
    box.Add<SpriteRenderer>(Sprite("icon/box")).size = Vec2(1);
    box.Add<CastTest>().camera = camera;
  }

private:
  // The collider sits on the block and the picture on a child, so `pictureScale` changes the look
  // without touching the size that the box lands on.
  void AddBlock(std::string name, Vec3 at, Vec3 size, float pictureScale) {
    Node& block = node().AddChild(std::move(name));
    block.SetPosition(at);
    block.Add<BoxCollider>(size);
    block.tag = "Floor";
    Node& picture = block.AddChild("picture");
    picture.SetLocalScale(pictureScale);
    picture.Add<SpriteRenderer>(Sprite("icon/furniture"));
  }
};

/// The field binder over a screen part named like its field.
class TestUIScene : public TestScene {
public:
  // The icon takes its name from the component's own key table, so the two cannot drift apart. The
  // button looks the component up at the press, since the frame builds it only after this lambda
  // has been made.
  void OnCreated() override {
    using namespace kit;
    BuildScreen(
        "TestUI",
        {Box({Icon("icon/heart", 160).Named(std::string(TestUI::FieldKeys[0]))}).Height(200).Add<TestUI>(),
         TestButton("bind", "SetSerializeField",
                    [this] { node().GetInChildren<TestUI>()->SetSerializeField(); })});
  }
};

// Plain pointers let the table be constexpr; the texts are literals and live as long as the
// program.
struct Entry {
  const char* name;
  void (*build)(Node& root);
  const char* about;
};

// Gives every component type the same function signature, so that one pointer type in the table
// can build any of them: `Build<PopupTest>` adds a PopupTest to `root`.
template <class T>
void Build(Node& root) {
  root.Add<T>();
}

// The row order is the order of Names and of registration. A name may differ from the class it
// builds: "BirthdayInputExample" builds BirthdayInputScene, which wraps the component of that
// name.
constexpr Entry Entries[] = {
    {"InfiniteScrollTest", Build<InfiniteScrollTest>,
     "the recycling list with two data sets, three columns at any width"},
    {"MsgPackTest", Build<MsgPackTest>, "lists, maps and sets through the save codec, in test.dat"},
    {"PopupTest2", Build<PopupTest2>, "the gift box, filled from the service"},
    {"LocalPushTest", Build<LocalPushTest>, "the errand-finished notice after so many seconds"},
    {"CommonTest", Build<CommonTest>, "the bounded wait, the time scale and a store receipt's two parts"},
    {"Tests_LeaderBoardCheck", Build<Tests_LeaderBoardCheck>, "a login by custom id and a leaderboard read"},
    {"PetlingKikaku", Build<PetlingKikaku>, "a parameter set on the radar chart; S saves the screen"},
    {"MaxCheckTest", Build<MaxCheckTest>, "the stand-in for an advertising identifier request"},
    {"AnimationTest", Build<AnimationTest>, "sixty flip-book characters with their sprite maps"},
    {"CursorCtrl", Build<CursorCtrl>, "the pointer's picture while pressed and after"},
    {"VorlaTest", Build<VorlaTest>, "how many words each phase can offer, by category and type mask"},
    {"MenuTest", Build<MenuTest>, "the menu bar and the counters over a room that does not run"},
    {"PopupTest", Build<PopupTest>, "a gallery of the common popups"},
    {"TestSaveDataScene", Build<TestSaveDataScene>, "a small record as JSON in the data folder"},
    {"SerifTest", Build<SerifTest>, "speech bubbles over a target"},
    {"BirthdayInputExample", Build<BirthdayInputScene>, "the birthday picker's three wheels"},
    {"CastTest", Build<CastTestScene>, "a box that drops onto the floor below the pointer"},
    {"TestUI", Build<TestUIScene>, "fields bound to the screen parts of the same name"},
    {"ServerTest", Build<ServerTest>,
     "each operation of the service by hand, and the save data against its copy there"},
};

}  // namespace

std::vector<std::string> TestScenes::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries) names.emplace_back(entry.name);
  return names;
}

bool TestScenes::Has(std::string_view name) {
  // The projection compares each row's name with the text by content, whole and case-sensitive:
  // "PopupTest" is found, "Popup" and "popuptest" are not.
  return std::ranges::find(Entries, name, &Entry::name) != std::end(Entries);
}

void TestScenes::Register() {
  // Only the function pointers are handed over; this loop creates no scene component itself.
  for (const Entry& entry : Entries) devtools::AddDevScene({entry.name, entry.about, entry.build});
  // The developer build begins here when it has it.
  Scenes::Register("loading", Loading::BuildScene);
}
