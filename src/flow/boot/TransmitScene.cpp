/*
 * Runs the boot as one chain of routines: the first frame starts StartAsync, which waits for the
 * save checks, the device and ads, the player's consents, the login, the server's data and the
 * services before it loads the base scene. An awaited step holds back all that follow, while those
 * begun with StartRoutine run alongside. The screen frame made at creation outlives the boot
 * screen and serves later fades through FadeOut and FadeIn.
 */
#include "flow/boot/TransmitScene.h"

#include "activities/events/QorvEventManager.h"
#include "activities/fortune/FortuneManager.h"
#include "core/save/QorvPrefs.h"
#include "core/util/SceneUtils.h"
#include "flow/Mgr.h"
#include "flow/boot/Account.h"
#include "flow/boot/AsyncServerDataFetchFlow.h"
#include "flow/boot/BootPopups.h"
#include "flow/boot/BootScreen.h"
#include "flow/boot/SaveCheck.h"
#include "flow/boot/SaveRepairs.h"
#include "flow/boot/TitleData.h"
#include "flow/device/AttRequester.h"
#include "flow/device/RemotePushManager.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "flow/version/VersionManager.h"
#include "online/friends/LikeSends.h"
#include "online/gifts/GiftClaims.h"
#include "online/news/NewsManager.h"
#include "online/server/MaskedUserId.h"
#include "online/server/ServerManager.h"
#include "pet/utils/QorvUtils.h"
#include "platform/Analytics.h"
#include "store/ads/AdManager.h"
#include "store/iap/QorvIAPManager.h"
#include "store/services/QorvGameServices.h"
#include "ui/widget/ConnectingUI.h"
#include "ui/widget/FrameFade.h"

namespace {

constexpr int AppOpenIntervalHours = 6;
constexpr float AdSetupSecs = 20;

// Drops the prefix only where it is present: both "release-1.2.3" and "1.2.3" give "ver 1.2.3".
std::string VersionLine() {
  constexpr std::string_view Release = "release-";
  const std::string version = Mgr::Version().version();
  return "ver " + version.substr(version.starts_with(Release) ? Release.size() : 0);
}

std::string UserIdLine() {
  const std::optional<std::string> id = QorvPrefs::TryGetUserId();
  return id ? Localize("transmit_user_id") + ":" + MaskedUserId(*id) : "";
}

// Trouble is logged and the routine still ends normally, so the boot goes on without analytics.
Routine<> CheckAnalyticsDependencies() {
  const auto trouble = co_await platform::Get<platform::EventAnalytics>().CheckAndFixDependencies();
  if (trouble) co_return Log::Error("The analytics service is not available: {}", *trouble);
  Log::Info("The analytics service is ready.");
}

}  // namespace

void TransmitScene::RebootApp() {
  Mgr::GS().UnlockAll();
  Mgr::OnReset();
  Scenes::Load("transmit", Scenes::Mode::Single);
}

void TransmitScene::OnCreated() {
  // Comes first because the next line already asks a manager to set the language.
  Mgr::Setup();
  Mgr::Local().SetLanguage(QorvPrefs::GetLandCode());
  _screen = node().AddChild("bootScreen").Add<BootScreen>();
  _frameFade = node().AddChild("frameFade").Add<FrameFade>();
}

void TransmitScene::OnFirstFrame() {
  // Taken once, before the login step, so that PrepareDevice and ShowAppOpenAd still treat this as
  // a first start even if an id is stored meanwhile.
  _firstLogin = !QorvPrefs::hasUserId();
  _screen->SetFooter(VersionLine(), UserIdLine());
  Mgr::UI().connecting->UpdateText();
  StartRoutine(StartAsync());
}

Routine<> TransmitScene::StartAsync() {
  _screen->ShowStep("intro_loading_savedata");
  co_await Boot::CheckSaveData();
  co_await PrepareDevice();
  co_await Boot::CheckPrivacyPolicy();
  co_await Boot::CheckBirthday();
  _screen->ShowStep("intro_connecting_server");
  co_await Boot::Login();
  co_await ReadFromServer();
  co_await PrepareServices();
  co_await LoadBaseScene();
}

Routine<> TransmitScene::PrepareDevice() {
  const ConfigData& config = Mgr::Save().cached().config;
  Mgr::Audio().SetMuteMusic(config.muteBgm);
  Mgr::Audio().SetMuteSound(config.muteSE);
  if (_firstLogin) co_await _screen->PlayFirstBoot();
  co_await CheckAdInitialize();
  // Must follow CheckAdInitialize, which returns only when the ad setup has completed.
  ShowAppOpenAd();
  // Not waited for: the shop waits for the store when the player first buys.
  Mgr::IAP().StartInitializing();
}

Routine<> TransmitScene::CheckAdInitialize() {
  _screen->ShowStep("intro_initializing_ad");
  co_await AttRequester::RequestAttConsent();
  Mgr::Ad().SetupSecondAdNetwork();
  co_await Mgr::Ad().SetupAdNetworkAsync();
  const auto isWaiting = [] { return !Mgr::Ad().isSetupCompleted(); };
  // There is no way on without a completed setup. Each round waits up to 20 seconds, then shows a
  // notice and waits again; a setup that completes while the notice is up ends the loop once the
  // notice is closed.
  while (isWaiting()) {
    co_await QorvUtils::WaitWhileOrSeconds(isWaiting, AdSetupSecs);
    if (isWaiting()) co_await Boot::Notify("check", "initialize_ad_fails");
  }
}

void TransmitScene::ShowAppOpenAd() {
  UserData& user = Mgr::Save().user();
  // With the last ad at 10:00, the next is due from 16:00 on, that hour included.
  const bool isDue = user.lastShowAppOpen.AddHours(AppOpenIntervalHours) <= Clock::Now();
  if (!isDue || _firstLogin || Mgr::Save().item().isAdsRemoved) return;
  // Not awaited, so the boot goes on while the ad runs, and the interval counts from its start
  // rather than its end.
  StartRoutine(Mgr::Ad().appOpen->Show());
  user.lastShowAppOpen = Clock::Now();
  Mgr::Save().Save(SaveFile::User);
}

Routine<> TransmitScene::ReadFromServer() {
  co_await Boot::SendLanguage();
  co_await Boot::CheckTitleData();
  co_await Mgr::News().FetchLatestNews();
  if (Mgr::Save().flag().IsFlagOn(FlagType::UnlockedFriend)) co_await Boot::CompletePublicProfile();
  co_await Boot::CheckRestore();
  co_await LikeSends::Resend();
  const auto gifts = co_await GiftClaims::Fetch();
  // A failed fetch counts as no present and does not stop the boot.
  Mgr::GS().hasPresent = !gifts.isError && !gifts.content.empty();
  StartRoutine(AsyncServerDataFetchFlow::OnLoginAsync());
}

Routine<> TransmitScene::PrepareServices() {
  co_await CheckAnalyticsDependencies();
  Mgr::Push().Setup();
  Mgr::GameServices().Setup();
  Boot::CheckBugFixProcess();
  co_await Boot::FixFriendStatistics();
  Mgr::Event().CheckCurrentEventByServerTime();
  Mgr::Fortune().CheckCurrentFortuneByServerTime();
  if (Mgr::Save().cached().config.autoServicesLogin) Mgr::GameServices().Login();
}

Routine<> TransmitScene::LoadBaseScene() {
  _screen->ShowStep("intro_loading_gamedatadata");
  const Handle<Main> main = co_await SceneUtils::WaitForSceneLoaded<Main>("base");
  co_await Scenes::Load("menu");
  _screen->EndSteps();
  // The frame closes over the boot screen first, so that its removal and the start of the initial
  // state happen behind it. This calls the frame directly and not this class's FadeOut, so
  // isShutting() and isFadingOut() stay false here.
  co_await _frameFade->FadeOut(1);
  _screen->node().Destroy();
  StartRoutine(main->stateManager->StartInitialState());
  co_await WaitSeconds(0.5f);
  co_await FadeIn(0.7f);
}

Routine<> TransmitScene::FadeOut(float duration) {
  // The two flags are set at different moments: in a closing of one second, isShutting() is true
  // from the call and isFadingOut() only a second later.
  _isShutting = true;
  co_await _frameFade->FadeOut(duration);
  _isFadingOut = true;
}

Routine<> TransmitScene::FadeIn(float duration) {
  co_await _frameFade->FadeIn(duration);
  _isFadingOut = _isShutting = false;
}
