/*
 * Holds five small scenes, each trying one piece of screen behaviour: a label, a drawn cursor,
 * many sprites at once, a radar chart and speech bubbles. Each builds its frame in OnCreated, and
 * the later callbacks and buttons rely on the handles made there.
 */
#include "devtools/scenes/SmallTests.h"

#include "core/flipbook/SpriteMap.h"
#include "core/util/NodeExtensions.h"
#include "devtools/scenes/Screenshots.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"
#include "engine/input/Input.h"
#include "pet/speech/SerifCanvas.h"
#include "ui/widget/RadarChartUI.h"

void MaxCheckTest::OnCreated() {
  using namespace kit;
  BuildScreen("MaxCheckTest", {Label().Height(160).Bind(text)});
  text->SetText("Request IDFA");
  Log::Info("Request IDFA");
}

void CursorCtrl::OnCreated() {
  using namespace kit;
  BuildScreen("CursorCtrl",
              {Body("Press anywhere: the pointer's picture changes while pressed.").Height(200)});
  // The hot spot counts y from the top and the pivot from the bottom, hence the 1 - y. For (32,
  // 32) in a picture of 64 both parts come to 0.5, which centres the picture on the pointer.
  _cursor = Icon(cursor2, 64).Pivot({HotSpot.x / 64, 1 - HotSpot.y / 64}).Build(*screen);
  _picture = _cursor->Get<UIImage>();
  // The picture lies under the pointer all the time and would otherwise take the presses meant for
  // what is beneath it.
  _picture->raycastTarget = false;
}

void CursorCtrl::OnFrame() {
  for (const Touch& touch : Input::touches()) {
    // Only the first finger switches the picture; a second one touching or lifting leaves it
    // alone.
    if (touch.fingerId != 0) continue;
    if (touch.phase == TouchPhase::Began) _picture->sprite = cursor1;
    if (touch.isLifted()) _picture->sprite = cursor2;
  }
  const Handle<Canvas> canvas = screen->Get<Canvas>();
  // Pointer pixels become canvas units, and y is turned over because the picture is anchored at
  // the bottom left. At scale 2, a pointer at (200, 100) on a canvas 1000 units high puts the
  // picture at (100, 950).
  const Vec2 pointer = Input::pointer() / canvas->scaleFactor();
  _cursor->SetAnchors(Vec2(0), Vec2(0));
  _cursor->SetAnchoredPosition({pointer.x, screen->size().y - pointer.y});
}

void AnimationTest::OnCreated() {
  using namespace kit;
  BuildScreen(
      "AnimationTest",
      {Body(fmt::format("{} copies, sprite mapping {}", sizeOfCount, isNoMap ? "off" : "on")).Height(120)},
      Backdrop::Stage);
  node().AddChild("camera").Add<Camera>().priority = 10;
}

void AnimationTest::OnFirstFrame() {
  Node& copies = node().AddChild("copies");
  for (int i = 0; i < sizeOfCount; ++i) {
    Node& copy = copies.AddChild(fmt::format("copy{}", i));
    copy.SetLocalScale(Vec3(0.4f));
    const Handle<SpriteRenderer> renderer = copy.Add<SpriteRenderer>(Sprite("chara/01_L"));
    const Handle<SpriteMapper> mapper =
        copy.Add<SpriteMapper>(renderer, SpriteMap{{{Sprite("chara/01_L"), Sprite("chara/02_L")}}});
    // The mapper is added either way and merely disabled, so both settings carry the same
    // components and differ only in whether the mapping runs.
    if (isNoMap) mapper->SetEnabled(false);
    const float x = Random::Range(-3.0f, 3.0f);
    const float y = Random::Range(-3.0f, 3.0f);
    SetWorldX(copy, x);
    SetWorldY(copy, y);
  }
}

void PetlingKikaku::OnCreated() {
  using namespace kit;
  BuildScreen("PetlingKikaku",
              {Box({RadarChartUI::Make().Bind(radarChartUI)}).Height(560),
               TestButton("show", "Show", [this] { radarChartUI->Show(param, 1.5f); }),
               TestButton("screenshot", "Screenshot", [] { Screenshots::SaveTimestamped(); })});
}

void PetlingKikaku::OnFirstFrame() {
  radarChartUI->Show(param, 1.5f);
}

// Needs the canvas that BuildScreen makes, so it can be called only after OnCreated.
void PetlingKikaku::SetScreenCamera(Handle<Camera> camera) {
  screen->Get<Canvas>()->SetCamera(camera);
}

void PetlingKikaku::OnFrame() {
  if (Input::WasPressed(Key::S)) Screenshots::SaveTimestamped();
}

void SerifTest::OnCreated() {
  using namespace kit;
  BuildScreen("SerifTest",
              {TestField("text", "words", _text),
               Row({TestButton("showSerif", "ShowTest", [this] { ShowTest(TextOf(_text)); }),
                    TestButton("hideSerif", "HideTest", [this] { HideTest(); })})
                   .Spacing(16)},
              Backdrop::Stage);
  const Handle<Camera> camera = node().AddChild("camera").Add<Camera>();
  camera->priority = 10;
  target = node().AddChild("target");
  SetWorldY(*target, 0);
  // Someone to do the talking, with the bubble over its head.
  Node& pet = node().AddChild("pet");
  SetWorldY(pet, -2);
  pet.SetLocalScale(0.8f);
  pet.Add<SpriteRenderer>(Sprite("chara/01_L"));
  manager = Box().Fill().Build(*screen).Add<SerifCanvas>();
  // Every window is handed the scene's camera, so the camera has to exist before this loop.
  for (const Handle<SerifWindow>& window : manager->serifUIs) window->Setup(camera);
}

void SerifTest::ShowTest(std::string_view text) {
  // Each call replaces the remembered window, so HideTest reaches only the latest one.
  serif = manager->Show(text.empty() ? "Was that word... spicy?" : text, target->position());
}

void SerifTest::HideTest() {
  if (serif) serif->Hide();
}
