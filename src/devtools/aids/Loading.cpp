#include "devtools/aids/Loading.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Scenes.h"
#include "ui/CanvasOrder.h"

void Loading::BuildScene(Node& root) {
  root.Add<Canvas>(CanvasOrder::Boot);
  kit::Sheet(Theme::Paper).Build(root);
  Scenes::persistent().AddChild("loadingText").Add<Loading>();
}

void Loading::OnCreated() {
  using namespace kit;
  node().Add<Canvas>(CanvasOrder::Boot + 1);
  Label("", Theme::TitleText)
      .Heavy()
      .OneLine()
      .Size(800, 120)
      .At(Anchor::Bottom, 0, 260)
      .Bind(loadingText)
      .Build(node());
}

void Loading::OnFirstFrame() {
  if (!loadingStrings.empty()) loadingText->SetText(loadingStrings.front());
  _seq = tween()
             .Sequence()
             .Append(tween().Fade(*loadingText, to, speed))
             .AppendCallback([this] { changeText(); })
             .Append(tween().Fade(*loadingText, from, speed))
             .SetLoops(-1);
  StartRoutine(loadMainSceneAsync());
}

void Loading::changeText() {
  if (loadingStrings.empty()) return;
  currentIndex = NextIndex(currentIndex, static_cast<int>(loadingStrings.size()));
  loadingText->SetText(loadingStrings[currentIndex]);
}

Routine<> Loading::loadMainSceneAsync() {
  co_await WaitSeconds(1);
  co_await NextFrame();
  // Scenes here build within a frame and cannot be held back half-loaded; so the text fades first and
  // the scenes are loaded in one frame, which is when the held-back ones would have become active.
  _seq.Kill();
  co_await tween().Fade(*loadingText, 0, 0.3f);
  co_await WaitSeconds(0.5f);
  std::vector<SceneOperation> loads;
  for (const std::string& scene : scenes) loads.push_back(Scenes::Load(scene));
  for (const SceneOperation& load : loads) co_await load;
  co_await WaitSeconds(0.5f);
  co_await Scenes::Unload("loading");
}
