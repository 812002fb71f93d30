/*
 * Shows the logo on plain paper, grows it from 0.7 to full size in 0.3 s, and then replaces the
 * scene with the boot scene. The launch screen is recorded first, before any later scene can ask
 * for it.
 */
#include "flow/boot/LogoScene.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Scenes.h"
#include "flow/boot/BootScreen.h"
#include "flow/boot/ScreenInitializer.h"
#include "ui/CanvasOrder.h"

namespace {

constexpr float ShowSecs = 0.3f;

}  // namespace

void LogoScene::OnCreated() {
  node().Add<Canvas>(CanvasOrder::Boot);
  kit::Sheet(Theme::Paper).Build(node());
  _logo = BootScreen::Logo().Scaled(0.7f).Build(node());
}

void LogoScene::OnFirstFrame() {
  ScreenInitializer::SetResolution();
  tween().Scale(*_logo, 1, ShowSecs).SetEase(Ease::OutBack);
  StartRoutine(LoadTitleScene());
}

Routine<> LogoScene::LoadTitleScene() {
  co_await WaitSeconds(ShowSecs);
  Scenes::Load("transmit", Scenes::Mode::Single);
}
