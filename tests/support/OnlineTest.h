#pragma once

#include <initializer_list>

#include "app/Game.h"
#include "backend/TestServer.h"
#include "core/save/QorvPrefs.h"
#include "core/save/SaveManager.h"
#include "engine/files/Paths.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/server/ServerManager.h"
#include "platform/desktop/Desktop.h"
#include "support/EngineTest.h"
#include "ui/popup/PopupManager.h"

/// Like GameTest, but with a service that the test can reach from outside: its database and its server.
class OnlineTest : public EngineTest {
protected:
  static inline const DateTime StartUtc{2026, 3, 5, 10, 8, 0, DateKind::Utc};

  /// Over HTTP the service is a real vorlapet-server; either way it uses the database "service.db".
  explicit OnlineTest(bool isOverHttp = false) {
    Clock::UseVirtual(StartUtc, TimeSpan::FromHours(9));
    if (isOverHttp) _server.emplace(world);
    _game.emplace(GameOptions{.dataDir = world.folder(),
                              .server = _server ? _server->url() : "",
                              .language = "en",
                              .neighbours = false});
    Mgr::Setup();
    Mgr::Save().InitAllData();
  }

  ~OnlineTest() override {
    _game.reset();
    Clock::UseSystem();
  }

  /// Runs frames until the routine has ended, and gives its result.
  template <class T>
  T Await(Routine<T> routine) {
    const Task<T> task = owner.StartRoutine(std::move(routine));
    for (int frame = 0; task.isRunning(); ++frame) {
      if (frame > 60 * 60) throw std::runtime_error("the routine did not end");
      Engine::Step();
    }
    return task.operator co_await().await_resume();
  }

  /// Gives the player id.
  std::string LogIn(const std::string& customId = "ANN") {
    const auto login = Await(Mgr::Server().Login(customId, true));
    EXPECT_FALSE(login.isError) << login.errorReport();
    Await(Mgr::Server().FetchServerTime());
    return login.content.playerId;
  }

  /// Boots a returning player's game (privacy agreed, birthday skipped, no ads, the welcome tour seen, and
  /// the given flags on) into the room. With `closePopups`, whatever the room opened on arrival is closed.
  Handle<Main> BootIntoRoom(std::initializer_list<FlagType> flags = {}, bool closePopups = false) {
    SaveManager& save = Mgr::Save();
    save.user().userId = "ANN";
    save.user().approvePrivacy = save.user().skipBirthday = save.item().isAdsRemoved = true;
    save.flag().SetFlagOn(FlagType::ViewTutorial);
    for (const FlagType flag : flags) save.flag().SetFlagOn(flag);
    save.SaveAllData();
    QorvPrefs::SetUserId("ANN");
    Scenes::Load("transmit");
    Seconds(6);
    Handle<Main> main = Scenes::Find<Main>();
    while (closePopups && main->popupManager->countOfStack() > 0) {
      main->popupManager->HideCurrentPopup();
      Seconds(1);
    }
    return main;
  }

  std::string ActivityLog() {
    Frames(2);
    return FileSystem::Current().Read(Paths::data() / "activity.log").value_or("");
  }

  backend::testing::World world;

private:
  std::optional<backend::testing::TestServer> _server;
  std::optional<Game> _game;
};
