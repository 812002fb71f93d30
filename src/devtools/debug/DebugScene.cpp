#include "devtools/debug/DebugScene.h"

#include "core/helpers/Debugger.h"
#include "core/util/SceneUtils.h"
#include "devtools/aids/LogDebugger.h"
#include "devtools/debug/QorvDebug.h"
#include "devtools/friends/QorvFriendDebug.h"
#include "devtools/scenes/Screenshots.h"
#include "devtools/widgets/DebugParamDisp.h"
#include "devtools/widgets/DebugWithParamPopup.h"
#include "devtools/widgets/TapGismos.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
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
  // One is enough: a second load of the scene leaves the first.
  if (Scenes::FindAll<DebugScene>().size() > 1) return node().Destroy();
  // A developer keeps the menu through every restart of the game, as the managers are kept.
  node().SetParent(Scenes::persistent());
  Node& overlay = node().AddChild("debugOverlay");
  overlay.Add<Canvas>(MenuOrder - 1).match = Canvas::Match::Width;
  const Handle<DebugParamDisp> params = overlay.AddChild("paramCanvas").Add<DebugParamDisp>();
  params->node().SetActive(false);
  overlay.AddChild("tapGismos").Add<TapGismos>();

  _canvasObj = node().AddChild("debugCanvas");
  _canvasObj->Add<Canvas>(MenuOrder);
  Node& menu = _canvasObj->AddChild("debugMenu");
  _debug = menu.Add<QorvDebug>();
  _debug->debug = Handle(*this);
  _debug->paramCanvas = params;

  using namespace kit;
  const auto panel = [this](std::string name, std::string_view title, Widget content) {
    return Panel({Row({Title(Localize(title)).Left().Grow(),
                       Button("close", Localize("debug_back"), Style::Quiet).OnClick([this] {
                         ShowPanel({});
                       })}),
                  Scroll(name + "Scroll", content.Padding(8)).Grow()})
        .Padding(32)
        .Spacing(16)
        .Fill(Insets::All(24))
        .Blocking()
        .Hidden()
        .Named(name);
  };
  _commandPanel =
      panel("dbgCommandPanel", "debug_command", Box().Add<DebugWithParamPopup>()).Build(*_canvasObj);
  _commandPanel->GetInChildren<DebugWithParamPopup>()->menu = _debug;
  _friendPanel = panel("dbgFriendPanel", "debug_friends", Box().Add<QorvFriendDebug>()).Build(*_canvasObj);
  _friendPanel->GetInChildren<QorvFriendDebug>()->menu = _debug;
  _canvasObj->SetActive(false);
  // Hidden until the menu shows it; it listens from the start, so that it holds what came before.
  // Under the menu, so that the window never covers the menu's buttons, and the menu can always hide it.
  logDebugger = node().AddChild("logWindow").Add<::LogDebugger>(MenuOrder - 2);
  logDebugger->Hide();
  logDebugger->Enable();
  // Space or T saves a numbered picture of the screen into the data folder's "temp", in the developer build
  // only.
  node().AddChild("screenshotKey").Add<Generic::Debugger>();
  if (autoTransmitLoad && !SceneUtils::IsSceneLoaded("transmit")) StartRoutine(StartScenes());
}

void DebugScene::ShowPanel(Handle<Node> panel) {
  _debug->node().SetActive(!panel);
  for (const Handle<Node>& each : {_commandPanel, _friendPanel}) each->SetActive(each == panel);
}

void DebugScene::ShowCommandPopup() {
  ShowPanel(_commandPanel);
}

void DebugScene::ShowFriendPanel() {
  ShowPanel(_friendPanel);
}

void DebugScene::OnDestroyed() {
  Log::Info("DebugScene.OnDestroy");
  if (logDebugger) logDebugger->Denable();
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
  if (Input::WasPressed(Key::S) && !isOpen()) Screenshots::SaveTimestamped();
}

bool DebugScene::isOpen() const {
  return _canvasObj && _canvasObj->isActive();
}

void DebugScene::Open() {
  if (isOpen()) return;
  // One level of its own: a flow that forces input on as well, a reward shown meanwhile say, keeps its
  // level when the menu closes first, and the menu its own when that flow ends first.
  _forceUnlock.emplace(Mgr::UI());
  _lck = Mgr::GS().LockTap();
  _canvasObj->SetActive(true);
  _debug->Setup();
}

void DebugScene::Close() {
  if (!isOpen()) return;
  _forceUnlock.reset();
  if (_lck && Mgr::Instance()) Mgr::GS().UnlockTap(*std::exchange(_lck, std::nullopt));
  _lck.reset();
  _canvasObj->SetActive(false);
  ShowPanel({});
}

void DebugScene::ToggleMenu() {
  isOpen() ? Close() : Open();
}

}  // namespace devtools
