#include "devtools/scenes/TestScenes.h"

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
    AddBlock("floor", {0, -4, 0}, {14, 1, 4}, 1.4f);
    AddBlock("step", {-3, -3, 0}, {3, 1, 4}, 0.5f);
    AddBlock("shelf", {3, -1.5f, 0}, {2, 1, 4}, 0.35f);
    Node& box = node().AddChild("castBox");
    box.SetPosition({0, 2, 0});
    box.Add<BoxCollider>(Vec3(1));
    box.Add<SpriteRenderer>(Sprite("icon/box")).size = Vec2(1);
    box.Add<CastTest>().camera = camera;
  }

private:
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
  void OnCreated() override {
    using namespace kit;
    BuildScreen("TestUI", {Box({Icon("icon/heart", 160).Named("test_image")}).Height(200).Add<TestUI>(),
                           TestButton("bind", "SetSerializeField",
                                      [this] { node().GetInChildren<TestUI>()->SetSerializeField(); })});
  }
};

struct Entry {
  const char* name;
  void (*build)(Node& root);
};

template <class T>
void Build(Node& root) {
  root.Add<T>();
}

constexpr Entry Entries[] = {
    {"InfiniteScrollTest", Build<InfiniteScrollTest>},
    {"MsgPackTest", Build<MsgPackTest>},
    {"PopupTest2", Build<PopupTest2>},
    {"LocalPushTest", Build<LocalPushTest>},
    {"CommonTest", Build<CommonTest>},
    {"Tests_LeaderBoardCheck", Build<Tests_LeaderBoardCheck>},
    {"PetlingKikaku", Build<PetlingKikaku>},
    {"MaxCheckTest", Build<MaxCheckTest>},
    {"AnimationTest", Build<AnimationTest>},
    {"CursorCtrl", Build<CursorCtrl>},
    {"VorlaTest", Build<VorlaTest>},
    {"MenuTest", Build<MenuTest>},
    {"PopupTest", Build<PopupTest>},
    {"TestSaveDataScene", Build<TestSaveDataScene>},
    {"SerifTest", Build<SerifTest>},
    {"BirthdayInputExample", Build<BirthdayInputScene>},
    {"CastTest", Build<CastTestScene>},
    {"TestUI", Build<TestUIScene>},
    {"ServerTest", Build<ServerTest>},
};

}  // namespace

std::vector<std::string> TestScenes::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries) names.emplace_back(entry.name);
  return names;
}

bool TestScenes::Has(std::string_view name) {
  return std::ranges::find(Entries, name, &Entry::name) != std::end(Entries);
}

void TestScenes::Register() {
  for (const Entry& entry : Entries) Scenes::Register(entry.name, entry.build);
  Scenes::Register("loading", Loading::BuildScene);
}

bool TestScenes::Start(std::string_view name) {
  if (!Has(name)) return false;
  Scenes::Load(name, Scenes::Mode::Single);
  return true;
}
