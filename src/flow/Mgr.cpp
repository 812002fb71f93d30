/*
 * Builds the long-lived managers, each on a child node of its own, then sets them up and passes
 * resets and app pauses on. OnCreated has to run before Setup or OnReset, since both reach the
 * managers through handles that it fills.
 */
#include "flow/Mgr.h"

#include "activities/events/QorvEventManager.h"
#include "activities/fortune/FortuneManager.h"
#include "core/defines/DragThresholdSetter.h"
#include "flow/boot/SaveWarning.h"
#include "flow/device/DynamicLinkReceiver.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/device/RemotePushManager.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "flow/version/VersionManager.h"
#include "online/news/NewsManager.h"
#include "online/server/ServerManager.h"
#include "pet/speech/MsgManager.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/analytics/QorvRankAnalytics.h"
#include "store/services/QorvGameServices.h"
#include "store/shop/QorvPurchaseManager.h"
#include "ui/CanvasOrder.h"
#include "ui/news/TinyNewsManager.h"
#include "ui/popup/PopupManager.h"

void Mgr::OnCreated() {
  SingletonComponent::OnCreated();
  // Any instance other than the registered one stops here, without building a second set of
  // managers.
  if (Instance().get() != this) return;
  Create(_game, "game");
  Create(_ui, "ui");
  Create(_touch, "touch");
  Create(_audio, "audio");
  node().Add<DragThresholdSetter>();
  Create(_msg, "msg");
  // Not made through Create, which has no way to pass the canvas order on.
  _popup = node().AddChild("systemPopups").Add<PopupManager>(CanvasOrder::SystemPopups);
  Create(_server, "server");
  Create(_news, "news");
  Create(_analytics, "analytics");
  Create(_rankAnalytics, "rankAnalytics");
  Create(_ad, "ad");
  Create(_tinyNews, "tinyNews");
  Create(_gameServices, "gameServices");
  Create(_event, "event");
  Create(_version, "version");
  Create(_notif, "notifications");
  Create(_push, "push");
  Create(_dynamicLink, "links");
  Create(_purchase, "purchase");
  Create(_fortune, "fortune");
  node().Add<SaveWarning>();
}

void Mgr::Setup() {
  // The flag is set before the work starts, so a call made during setup returns at once as well.
  if (std::exchange(Instance()->_isSetup, true)) return;
  GS().Setup();
  Version().Setup();
  Server().Setup();
  Notif().Setup();
  Event().Setup();
  News().Setup();
  Define().Setup();
  Fortune().Setup();
  Msg().Setup();
  TinyNews().Setup();
  DynamicLink().Setup();
}

// Leaves _isSetup alone, so a later Setup still does nothing.
void Mgr::OnReset() {
  GS().OnReset();
  UI().OnReset();
  Popup().OnReset();
  Event().OnReset();
}

void Mgr::OnAppPause(bool isPaused) {
  // Lets only changes through: a second pause in a row finds false already stored and returns. The
  // state is stored even when there is no Main to tell.
  if (std::exchange(_isAppRunning, !isPaused) == !isPaused) return;
  const Handle<Main> main = Scenes::Find<Main>();
  if (!main) return;
  if (isPaused) {
    main->stateManager->OnAppUnfocus();
  } else {
    main->stateManager->OnAppFocus();
  }
}
