/*
 * Gives the game one static access point to its managers. Most accessors go through the single Mgr
 * instance to a handle that OnCreated filled; saves, defines and localization are singletons of
 * their own. Mgr also drives the touch manager each frame and tells the running scene when the app
 * pauses or resumes.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "core/text/LocalizationManager.h"
#include "core/text/Localize.h"
#include "core/util/SingletonComponent.h"
#include "flow/input/GameState.h"
#include "flow/input/TouchManager.h"
#include "flow/input/UIManager.h"

// Declared only, which is enough for the handles and references below. A source file that calls a
// method on one of these must include that manager's own header.
class AdManager;
class DynamicLinkReceiver;
class FortuneManager;
class LocalNotificationManager;
class MsgManager;
class NewsManager;
class PopupManager;
class QorvAnalytics;
class QorvEventManager;
class QorvGameServices;
class QorvPurchaseManager;
class QorvRankAnalytics;
class RemotePushManager;
class ServerManager;
class TinyNewsManager;
class VersionManager;

/// The managers that last as long as the process, through every scene and every restart of the game.
class Mgr : public SingletonComponent<Mgr> {
public:
  // These three do not pass through the Mgr instance, so they do not depend on its OnCreated.
  static SaveManager& Save() { return SaveManager::Instance(); }
  static DefineManager& Define() { return DefineManager::Instance(); }
  static LocalizationManager& Local() { return LocalizationManager::Instance(); }
  // From here on the accessors dereference without a check: they may be called only once the Mgr
  // instance exists and its OnCreated has filled the handle.
  static GameState& GS() { return *Instance()->_game; }
  static UIManager& UI() { return *Instance()->_ui; }
  static TouchManager& Touch() { return *Instance()->_touch; }
  static AudioManager& Audio() { return *Instance()->_audio; }
  static QorvEventManager& Event() { return *Instance()->_event; }
  static MsgManager& Msg() { return *Instance()->_msg; }
  /// The queue that needs no room; `Main` has a second one.
  static PopupManager& Popup() { return *Instance()->_popup; }
  static ServerManager& Server() { return *Instance()->_server; }
  static NewsManager& News() { return *Instance()->_news; }
  static QorvAnalytics& Analytics() { return *Instance()->_analytics; }
  static QorvRankAnalytics& RankAnalytics() { return *Instance()->_rankAnalytics; }
  static AdManager& Ad() { return *Instance()->_ad; }
  static LocalNotificationManager& Notif() { return *Instance()->_notif; }
  static RemotePushManager& Push() { return *Instance()->_push; }
  static VersionManager& Version() { return *Instance()->_version; }
  static QorvGameServices& GameServices() { return *Instance()->_gameServices; }
  static TinyNewsManager& TinyNews() { return *Instance()->_tinyNews; }
  static DynamicLinkReceiver& DynamicLink() { return *Instance()->_dynamicLink; }
  static QorvPurchaseManager& Purchase() { return *Instance()->_purchase; }
  static FortuneManager& Fortune() { return *Instance()->_fortune; }
  // TODO(purchases): IAP().

  /// Sets the managers up in their fixed order, the first time only.
  static void Setup();
  /// Forgets what must not survive a restart of the game.
  static void OnReset();

  void OnCreated() override;
  // The touch manager gets its update from here, as part of Mgr's own frame.
  void OnFrame() override { _touch->OnUpdate(); }
  // Acts only when the state differs from the last one reported, and only while a Main exists in
  // the scenes.
  void OnAppPause(bool isPaused) override;

private:
  // Takes the component type from the handle, so Create(_audio, "audio") adds a child node named
  // "audio", puts an AudioManager on it and stores the handle.
  template <class T>
  void Create(Handle<T>& manager, std::string name) {
    manager = node().AddChild(std::move(name)).Add<T>();
  }

  // Never set back to false, which is what limits Setup to one run per process.
  bool _isSetup = false;
  // Starts true, so a resume reported before any pause is ignored, while the first pause counts as
  // a change.
  bool _isAppRunning = true;
  // The handles are empty until OnCreated. The managers are created in the order written there,
  // not in the order of these fields, so a manager that needs another at creation depends on that
  // list.
  Handle<GameState> _game;
  Handle<UIManager> _ui;
  Handle<TouchManager> _touch;
  Handle<AudioManager> _audio;
  Handle<QorvEventManager> _event;
  Handle<MsgManager> _msg;
  Handle<PopupManager> _popup;
  Handle<ServerManager> _server;
  Handle<NewsManager> _news;
  Handle<QorvAnalytics> _analytics;
  Handle<QorvRankAnalytics> _rankAnalytics;
  Handle<AdManager> _ad;
  Handle<LocalNotificationManager> _notif;
  Handle<RemotePushManager> _push;
  Handle<VersionManager> _version;
  Handle<QorvGameServices> _gameServices;
  Handle<TinyNewsManager> _tinyNews;
  Handle<DynamicLinkReceiver> _dynamicLink;
  Handle<QorvPurchaseManager> _purchase;
  Handle<FortuneManager> _fortune;
};
