#include "devtools/debug/DebugScene.h"

#include "core/util/SceneUtils.h"
#include "devtools/debug/QorvDebug.h"
#include "engine/base/DateTime.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/widgets/InputField.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/input/GameState.h"
#include "flow/input/UIManager.h"
#include "ui/CanvasOrder.h"

namespace devtools {

namespace {

/// Above everything of the game, the connecting indicator too.
constexpr int MenuOrder = CanvasOrder::Connecting + 100;
constexpr int TouchesToOpen = 5;

}  // namespace

void DebugScene::OnCreated() {
  _canvasObj = node().AddChild("debugCanvas");
  _canvasObj->Add<Canvas>(MenuOrder);
  _debug = _canvasObj->AddChild("debugMenu").Add<QorvDebug>();
  _debug->debug = Handle(*this);
  _canvasObj->SetActive(false);
  if (autoTransmitLoad && !SceneUtils::IsSceneLoaded("transmit")) StartRoutine(StartScenes());
}

void DebugScene::OnDestroyed() {
  Log::Info("DebugScene.OnDestroy");
  // Whatever the menu held goes with it.
  if (isOpen()) Close();
}

Routine<> DebugScene::StartScenes() {
  // The boot scene carries the rest of the start: the login, the room, the menu bar and the first state.
  co_await SceneUtils::WaitForSceneLoaded<TransmitScene>("transmit");
}

void DebugScene::OnFrame() {
  if (Input::touches().size() >= TouchesToOpen && !isOpen()) Open();
  // A developer typing into a field of the menu types letters, not shortcuts.
  if (EventSystem::selected() && EventSystem::selected()->Get<InputField>()) return;
  if (Input::WasPressed(Key::D)) ToggleMenu();
  if (Input::WasPressed(Key::S) && !isOpen()) SaveScreenshot();
}

void DebugScene::SaveScreenshot() {
  const std::string file = fmt::format("tmp/screenshot_{}.png", Clock::Now().ToString("MMddyyyy_HHmmss"));
  std::filesystem::create_directories("tmp");
  if (!Renderer::Capture().SavePng(file)) return Log::Warning("The screenshot {} was not written", file);
  Log::Info("Save screenshot: {}", file);
}

bool DebugScene::isOpen() const {
  return _canvasObj && _canvasObj->isActive();
}

void DebugScene::Open() {
  if (isOpen()) return;
  // The forced unlock is one switch, not a count: the menu takes it only when nobody else holds it, and so
  // gives back only its own.
  _isForcingUnlock = !Mgr::UI().isForceUnlocked();
  if (_isForcingUnlock) Mgr::UI().ForceUnlock();
  _lck = Mgr::GS().LockTap();
  _canvasObj->SetActive(true);
  _debug->Setup();
}

void DebugScene::Close() {
  if (!isOpen()) return;
  if (_isForcingUnlock && Mgr::Instance()) Mgr::UI().ReleaseForceUnlock();
  _isForcingUnlock = false;
  if (_lck && Mgr::Instance()) Mgr::GS().UnlockTap(*std::exchange(_lck, std::nullopt));
  _lck.reset();
  _canvasObj->SetActive(false);
}

void DebugScene::ToggleMenu() {
  isOpen() ? Close() : Open();
}

}  // namespace devtools
