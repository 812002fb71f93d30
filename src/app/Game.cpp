/*
 * Brings the game up in a fixed order and takes it down again: folder lock, content and language,
 * desktop services, scenes, then the managers' node. The content may already be loading on another
 * thread, whose future is shared by the static functions and the constructor.
 */
#include "app/Game.h"

#include <malloc.h>

#include <future>

#include "app/GameScenes.h"
#include "core/content/Content.h"
#include "core/save/QorvPrefs.h"
#include "engine/Engine.h"
#include "engine/base/ThreadLocale.h"
#include "engine/kit/Theme.h"
#include "engine/text/RichText.h"
#include "flow/Mgr.h"
#include "platform/desktop/Desktop.h"
#include "ui/CanvasOrder.h"

namespace {

std::future<void> readingAhead;

void OpenContent(const GameOptions& options) {
  // Rethrows here whatever the reading thread threw, and leaves the future invalid, so a later
  // FinishReadingAhead returns at once.
  if (readingAhead.valid()) readingAhead.get();
  // The option is written to the preferences and read back below, so it replaces the language
  // stored there.
  if (!options.language.empty()) QorvPrefs::SetLandCode(options.language);
  Mgr::Local().SetLanguage(QorvPrefs::GetLandCode());
  Mgr::Define();
  RichText::SetInlineSprites(
      {"icon/axis_love", "icon/axis_dark", "icon/axis_majime", "icon/axis_yoki", "icon/axis_cool"});
}

}  // namespace

void Game::FinishReadingAhead() {
  // Unlike get, wait does not rethrow, so this can be called while another error is being handled.
  if (readingAhead.valid()) readingAhead.wait();
}

void Game::ReadContentAhead() {
  readingAhead = std::async(std::launch::async, [] {
    UseCLocaleOnThisThread();
    Content::Shipped();
  });
}

std::unique_ptr<FolderLock> Game::ClaimDataFolder(const GameOptions& options) {
  // The path must be set first, since the lock is taken on whatever Paths::data() then names.
  if (!options.dataDir.empty()) Paths::SetData(options.dataDir);
  return std::make_unique<FolderLock>(Paths::data());
}

Game::Game(const GameOptions& options, std::unique_ptr<FolderLock> dataLock, GameExtras extras)
    : _dataLock(dataLock ? std::move(dataLock) : ClaimDataFolder(options)), _extras(std::move(extras)) {
  // Pictures and downloads come and go all through play: large blocks go straight back to the system when
  // freed, where the allocator would otherwise raise its threshold and keep them, so that memory grew with
  // play time.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  OpenContent(options);
  const auto text = [](std::string_view key) { return Localize(key); };
  platform::StartDesktop({.serverUrl = options.server,
                          .deepLink = options.link,
                          .bannerOrder = CanvasOrder::Banner,
                          .neighbours = options.neighbours,
                          .text = text});
  RegisterGameScenes();
  if (_extras.registerScenes) _extras.registerScenes();
  Scenes::root().AddChild("managers").Add<Mgr>();
  Theme::playSound = [](const Sound& sound) { Mgr::Audio().PlaySound(sound); };
}

// The sound hook is emptied because the old one reaches into Mgr. The folder lock is a member, so
// it is released only after this body, once the save manager has been reset.
Game::~Game() {
  Engine::Shutdown();
  Theme::playSound = [](const Sound&) {};
  SaveManager::ResetInstance();
}

void Game::Start() {
  if (_extras.start) return _extras.start();
  Scenes::Load("logo");
}
