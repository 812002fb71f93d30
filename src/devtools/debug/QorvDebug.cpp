#include "devtools/debug/QorvDebug.h"

#include "activities/events/QorvEventManager.h"
#include "activities/events/QorvEventNotification.h"
#include "activities/tutorial/MainTutorial.h"
#include "activities/tutorial/MainTutorialManager.h"
#include "core/save/QorvPrefs.h"
#include "core/save/SaveJournal.h"
#include "core/util/SceneUtils.h"
#include "devtools/aids/LogDebugger.h"
#include "devtools/debug/DebugCommands.h"
#include "devtools/debug/DebugScene.h"
#include "devtools/debug/Picker.h"
#include "devtools/widgets/DebugParamDisp.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "flow/Mgr.h"
#include "flow/boot/BootPopups.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "flow/state/TrainingState.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/offer/CandidateVorlas.h"
#include "pet/rank/RankupFlow.h"
#include "pet/reward/popups/QorvUnlockPopup.h"
#include "pet/reward/popups/ReturnBonusGetPopup.h"
#include "room/Room.h"
#include "room/heart/HeartGenerator.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/CurrencyUI.h"
#include "ui/header/TopButtonGroup.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/ApprovalPopup.h"

namespace devtools {

namespace {

constexpr int DebugCoins = 9'999'900;
constexpr int GemMax = 999'999;
constexpr int MaxAffection = 3000;
constexpr int RoomyPassive = 50;
constexpr int VorlasAPhase = 3;
constexpr int ReturnBonusCoins = 2500;

constexpr FlagType MenuUnlocks[] = {
    FlagType::UnlockedCamera,    FlagType::UnlockedConfig,   FlagType::UnlockedDictionary,
    FlagType::UnlockedLayout,    FlagType::UnlockedShopping, FlagType::UnlockedSkill,
    FlagType::UnlockedFurniture, FlagType::UnlockedItem,     FlagType::UnlockedList,
    FlagType::UnlockedMission,   FlagType::UnlockedPack,     FlagType::UnlockedShop,
    FlagType::UnlockedTraining,  FlagType::UnlockedFortune,  FlagType::UnlockedFriend,
    FlagType::UnlockedNews};

/// The states that belong to a menu of the room, and the flag that unlocks that menu: the game never goes
/// there while the menu is locked, and neither does the debug menu.
constexpr std::pair<StateType, FlagType> MenuStates[] = {
    {StateType::Layout, FlagType::UnlockedLayout},     {StateType::Dictionary, FlagType::UnlockedDictionary},
    {StateType::Shopping, FlagType::UnlockedShopping}, {StateType::Friend, FlagType::UnlockedFriend},
    {StateType::Training, FlagType::UnlockedTraining}, {StateType::TrainingEnd, FlagType::UnlockedTraining},
};

/// A button of the menu: its command, and the text key of its label.
struct Entry {
  std::string_view command, label;
};

struct Section {
  std::string_view title;
  std::vector<Entry> entries;
};

kit::Widget SectionTitle(std::string_view key) {
  return kit::Label(Localize(key), Theme::BodyText).Heavy().Left().Height(64);
}

}  // namespace

void QorvDebug::OnCreated() {
  using namespace kit;
  const auto buttons = [this](const std::vector<Entry>& entries) {
    Widgets cells;
    for (const Entry& entry : entries) {
      const std::string command(entry.command);
      cells.push_back(
          Button("dbg" + command, Localize(entry.label), Style::Quiet).OneLine().OnClick([this, command] {
            Call(command);
          }));
    }
    return Grid(2, {480, 100}, std::move(cells)).Spacing(16);
  };
  const std::vector<Section> sections{
      {"debug_section_state",
       {{"ChangeState", "debug_change_state"},
        {"StartFeverNight", "debug_fever"},
        {"StartQorvSelect", "debug_vorla_select"},
        {"StartGraduate", "debug_graduate"},
        {"ForceRankup", "debug_rank_up"},
        {"LoadMainTutorial", "debug_tutorial"}}},
      {"debug_section_pals",
       {{"AddNewVorlapetiPressed", "debug_add_pal"},
        {"AddRandomCharacters", "debug_add_random_pal"},
        {"ChangeCharacter", "debug_change_pet"},
        {"SetAffectionMax", "debug_affection_max"}}},
      {"debug_section_room",
       {{"CreateGoldHeart", "debug_gold_heart"},
        {"InstantiatePresent", "debug_heart_box"},
        {"InstantiateRedrawTicketPresent", "debug_ticket_box"},
        {"ToggleHeartShow", "debug_hearts_on_off"},
        {"ToggleParamCanvas", "debug_param_display"},
        {"ShowScreenInfo", "debug_screen_info"}}},
      {"debug_section_timers",
       {{"Fasten", "debug_fasten"},
        {"FastenShopping", "debug_errand_now"},
        {"FastenSkill", "debug_skill_now"},
        {"FastenDaily", "debug_daily_back"}}},
      {"debug_section_data",
       {{"MakeDebugData", "debug_rich"},
        {"PowerUP", "debug_power_up"},
        {"UnlockedAll", "debug_unlock_menus"},
        {"UnlockAllFur", "debug_unlock_furniture"},
        {"ResetSugorokuAndBalloon", "debug_reset_board"},
        {"ResetAnyEventData", "debug_event_again"},
        {"ResetTotal", "debug_reset_all"},
        {"ChangeLanguage", "debug_language"}}},
  };
  Widgets content;
  for (const Section& section : sections) {
    content.push_back(SectionTitle(section.title));
    if (section.title == "debug_section_state")
      content.push_back(Picker::Make("statePicker").Bind(changeStateDropdown));
    if (section.title == "debug_section_pals")
      content.push_back(Picker::Make("charaPicker").Bind(characterDropdown));
    content.push_back(buttons(section.entries));
  }
  content.push_back(SectionTitle("debug_section_tests"));
  content.push_back(
      Grid(2, {480, 100},
           {Button("dbgUnlockTest", Localize("debug_unlock_test"), Style::Quiet).OneLine().OnClick([this] {
              ShowUnlockPopupTest();
            }),
            Button("dbgReturnBonus", Localize("debug_return_bonus"), Style::Quiet).OneLine().OnClick([this] {
              ShowReturnBonusTest();
            }),
            Button("dbgPrivacy", Localize("debug_privacy"), Style::Quiet).OneLine().OnClick([this] {
              AskPrivacyAgain();
            }),
            Button("dbgBuffs", Localize("debug_buffs"), Style::Quiet).OneLine().OnClick([this] {
              AddBuffSeconds();
            }),
            Button("dbgShowLogInfo", Localize("debug_log_window"), Style::Quiet).OneLine().OnClick([this] {
              Call("ShowLogInfo");
            })})
          .Spacing(16));
  const Widget header =
      Column({Row({Title(Localize("debug_title")).Left().OneLine().Grow(),
                   Button("close", Localize("close"), Style::Quiet).OnClick([this] { debug->Close(); })})
                  .Spacing(16),
              Row({Button("dbgCommand", Localize("debug_command"), Style::Accent).Grow().OnClick([this] {
                     debug->ShowCommandPopup();
                   }),
                   Button("dbgFriends", Localize("debug_friends"), Style::Accent).Grow().OnClick([this] {
                     debug->ShowFriendPanel();
                   })})
                  .Spacing(16)})
          .Spacing(12);
  Panel({header, Note("").Left().Literal().Hidden().Bind(screenInfoText),
         Scroll("debugCommands", Column(std::move(content)).Spacing(12).Padding(8)).Grow(),
         Note("").Literal().Left().OneLine().Bind(_status)})
      .Padding(32)
      .Spacing(16)
      .Fill(Insets::All(24))
      .Blocking()
      .Become(node());
}

Handle<Main> QorvDebug::main() {
  if (!_main) _main = Scenes::Find<Main>();
  return _main;
}

void QorvDebug::Tell(std::string_view text) {
  _hasTold = true;
  if (_status) _status->SetText(text);
}

std::string QorvDebug::Call(std::string_view name, std::string_view argument) {
  _hasTold = false;
  const std::optional<std::string> problem = CallDebugCommand(*this, name, argument);
  // A command's own word on what came of it stands; otherwise the line names what ran.
  if (problem || !_hasTold) Tell(problem ? *problem : fmt::format("{} {}", name, argument));
  return _status ? _status->text() : "";
}

void QorvDebug::Setup() {
  if (std::exchange(_isSetup, true)) return;
  std::vector<std::string> states;
  for (const auto& entry : EnumEntries<StateType>) states.emplace_back(entry.name);
  changeStateDropdown->SetOptions(std::move(states));
  changeStateDropdown->Select("Main");
  StartRoutine(PickUpLesson());
  SetupCharacterDropdown();
}

void QorvDebug::SetupCharacterDropdown() {
  Log::Info("SetupCharacterDropdown");
  std::vector<std::string> keys;
  for (const auto& row : Defines().charaTable) keys.push_back(row.info.key);
  characterDropdown->SetOptions(std::move(keys));
}

void QorvDebug::OnFrame() {
  HandleShortcuts();
}

void QorvDebug::HandleShortcuts() {
  // A developer typing into a field types letters, not shortcuts.
  if (InputField::focused()) return;
  const std::pair<Key, void (QorvDebug::*)()> shortcuts[] = {
      {Key::S, nullptr},
      {Key::P, &QorvDebug::AskPrivacyAgain},
      {Key::T, &QorvDebug::LoadMainTutorial},
      {Key::O, &QorvDebug::FastenShoppingSoon},
      {Key::R, &QorvDebug::ShowReturnBonusTest},
      {Key::B, &QorvDebug::AddBuffSeconds},
      {Key::K, &QorvDebug::ShowUnlockPopupTest},
  };
  for (const auto& [key, action] : shortcuts) {
    if (!Input::WasPressed(key)) continue;
    if (action) return (this->*action)();
    if (Renderer::Capture().SavePng("screenshottest.png")) Log::Info("Save screenshot: screenshottest.png");
    return;
  }
}

// The state.

std::optional<std::string> QorvDebug::WhyNot(StateType next) {
  const Handle<Main> room = main();
  if (!room) return "there is no room";
  // A jump in the middle of another change, or into the state that runs, would find the old scene standing;
  // one over an event would abandon it halfway.
  if (room->stateManager->isChanging() || room->stateManager->currentStateType() == next)
    return fmt::format("the state machine is busy or in {} already", next);
  if (Mgr::UI().isEvent) return fmt::format("{} waits until the event that runs has ended", next);
  for (const auto& [state, flag] : MenuStates) {
    if (state == next && !Mgr::Save().flag().IsFlagOn(flag))
      return fmt::format("{} is locked: its menu needs {} first", next, flag);
  }
  // These begin from something the player did in the room: a touched pet, a gift given, a vorla eaten.
  // Without it their scenes would have nothing to show.
  switch (next) {
    case StateType::CharaFocus:
    case StateType::ChangeAccessory:
      return fmt::format("{} opens only from a touched pet", next);
    case StateType::Present:
    case StateType::Accessory:
    case StateType::Affection:
      return fmt::format("{} opens only from a gift given to the pet", next);
    case StateType::Reaction:
      return fmt::format("{} opens only after the pet has eaten a vorla", next);
    case StateType::EventSquare:
      if (!Mgr::Event().isAnyEventHeld()) return fmt::format("{} opens only while an event is held", next);
      break;
    case StateType::Sugoroku: {
      const QorvEventInfo* event = Mgr::Event().current();
      if (!Mgr::Event().isAnyEventHeld() || !event || !event->hasSugoroku)
        return fmt::format("{} opens only while an event with a board game is held", next);
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

bool QorvDebug::GoTo(StateType next) {
  if (const auto why = WhyNot(next)) return Tell(*why), false;
  // The graduation begins as the game's own does: the pet's event mark first.
  if (next == StateType::Graduate) {
    main()->heartGenerator->Hide();
    main()->OnMainCharacterEventStart(/*isInstant=*/false);
  }
  debug->Close();
  main()->stateManager->ChangeState(next);
  return true;
}

void QorvDebug::LoadMainTutorial() {
  if (!main()) return Tell("there is no room");
  StartRoutine(LoadTourOverlay());
}

Routine<> QorvDebug::LoadTourOverlay() {
  // The tours' overlay, as a tour takes it: the one standing, or its scene loaded beside the room. It
  // comes with everything hidden, and a tour that starts later takes it and unloads it when done.
  const Handle<MainTutorial> overlay =
      co_await SceneUtils::WaitForSceneLoaded<MainTutorial>(MainTutorialManager::SceneName);
  if (!overlay || !main()) co_return;
  overlay->Setup(*main());
  Tell(fmt::format("{} is loaded", MainTutorialManager::SceneName));
}

void QorvDebug::SetupTrainingState() {
  StartRoutine(PickUpLesson());
}

Routine<> QorvDebug::PickUpLesson() {
  while (!main()) co_await NextFrame();
  const auto isInMain = [this] {
    const auto& states = *main()->stateManager;
    return states.currentState() && states.currentStateType() == StateType::Main;
  };
  while (!main() || !isInMain()) co_await NextFrame();
  co_await WaitSeconds(0.5f);
  const Handle<Vorlapet::TrainingState> lesson = Scenes::Find<Vorlapet::TrainingState>();
  Log::Info("TrainingState: {}", lesson ? EnumName(lesson->trainingType) : "none");
  if (!lesson || !main() || !isInMain()) co_return;
  // Only a lesson scene that stands idle is taken up: entering the running one again would start its
  // record and its timer a second time.
  const auto& states = *main()->stateManager;
  if (states.isCurrentTraining() || states.isTChanging()) {
    co_return Log::Info("TrainingState: {} runs already", lesson->trainingType);
  }
  co_await main()->stateManager->StartTrainingState(lesson->trainingType, /*fadeIn=*/true);
}

void QorvDebug::ChangeState() {
  const std::optional<StateType> state = ParseEnum<StateType>(changeStateDropdown->selected());
  if (!state) return Tell("no state to change to");
  GoTo(*state);
}

void QorvDebug::StartFeverNight() {
  GoTo(StateType::Fever);
}

void QorvDebug::StartQorvSelect() {
  GoTo(StateType::QorvSelect);
}

void QorvDebug::StartGraduate() {
  GoTo(StateType::Graduate);
}

void QorvDebug::ForceRankup() {
  if (!Scenes::Find<MainState>() || !main()) return Tell("the main state is not running");
  // Over an event's flow, or another rank-up, two flows would share the room and its event mark.
  if (Mgr::UI().isEvent || main()->stateManager->isChanging())
    return Tell("a rank-up waits until the event that runs has ended");
  debug->Close();
  StartRoutine(RankUp(main()));
}

Routine<> QorvDebug::RankUp(Handle<Main> room) {
  RankData& rank = Mgr::Save().play().rankData;
  while (rank.leftover() > 0) rank.OnCharacterGrad();
  // The lock and the event mark are scopes: should the menu die during the flow, it gives both back.
  const auto locked = Mgr::UI().Locked();
  // The room stands still during the flow, as during an event; the mark is then given back as it was.
  const bool wasEvent = std::exchange(Mgr::UI().isEvent, true);
  const ScopeExit eventEnds([wasEvent] {
    if (Mgr::Instance()) Mgr::UI().isEvent = wasEvent;
  });
  co_await RankupFlow::StartFlow(room);
}

// The pals.

void QorvDebug::AddNewVorlapetiPressed() {
  AddNewVorlapeti(characterDropdown->selected());
}

void QorvDebug::AddNewVorlapeti(const std::string& key) {
  Log::Info("AddCharacter: {}", key);
  const CharaTemplate* character = Defines().charaTable.Get(key);
  const Handle<Main> room = main();
  if (!character || !room) return Tell(fmt::format("no character {} or no room", key));
  const std::shared_ptr<OneCharaData> pal = Mgr::Save().chara().AddNewCharacter(/*asTarget=*/false);
  pal->SetCurrentCharacterKey(key);
  pal->SetPhase(ToInt(character->info.phase));
  Param param;
  for (int axis = 0; axis < AxisCount; ++axis) param.Set(axis, Random::Range(0, 10));
  pal->param = param;
  // Three meals of each earlier phase, the nearest first.
  for (Phase phase = Prev(character->info.phase); phase != Phase::Sotsugyo; phase = Prev(phase)) {
    for (int meal = 0; meal < VorlasAPhase; ++meal) {
      const VorlaList candidates = QorvUtils::GetCandidateVorlaList(phase, ParamType::L, ParamType::LDMYC);
      if (candidates.empty()) {
        Log::Warning("AddCharacter: no vorla of the phase {} to feed", phase);
        break;
      }
      pal->EatVorla(Random::Pick(candidates)->vorlaId);
    }
  }
  room->room->chara->CreateAndAddWanderCharacter(pal, /*attachAcc=*/true);
  Tell(fmt::format("{} joins the room", key));
}

void QorvDebug::AddRandomCharacters() {
  const auto& rows = Defines().charaTable.rows;
  if (rows.empty()) return;
  AddNewVorlapeti(rows[Random::Range(0, static_cast<int>(rows.size()))].info.key);
}

void QorvDebug::ChangeCharacter() {
  const std::shared_ptr<OneCharaData> pet = Mgr::Save().chara().mainCharaData();
  const CharaTemplate* character = Defines().charaTable.Get(characterDropdown->selected());
  if (!pet || !character) return Tell("no pet or no character");
  // A graduate eats nothing, so a pet that became one would never eat, grow or graduate again.
  if (character->info.phase == Phase::Sotsugyo)
    return Tell(fmt::format("{} has graduated and cannot be the pet: StartGraduate graduates it",
                            character->info.key));
  pet->SetCurrentCharacterKey(character->info.key);
  pet->SetPhase(ToInt(character->info.phase));
}

void QorvDebug::SetAffectionMax() {
  const std::shared_ptr<OneCharaData> pet = Mgr::Save().chara().mainCharaData();
  if (!pet) return Tell("no pet");
  pet->love = MaxAffection;
  Mgr::Save().Save(SaveFile::Chara);
}

// The room.

void QorvDebug::CreateGoldHeart() {
  if (main()) main()->heartGenerator->CreateHeart(/*forceGold=*/true);
}

void QorvDebug::ToggleHeartShow() {
  if (!main()) return;
  HeartGenerator& hearts = *main()->heartGenerator;
  hearts.isShowing() ? hearts.Hide() : hearts.Show();
}

void QorvDebug::InstantiatePresent() {
  if (main()) main()->room->fallingObjectManager->InstantiatePresent();
}

void QorvDebug::InstantiateRedrawTicketPresent() {
  if (main()) main()->room->reDrawTicketBoxManager->InstantiatePresent();
}

void QorvDebug::ToggleParamCanvas() {
  paramCanvas->node().SetActive(!paramCanvas->node().isActive());
}

void QorvDebug::ShowScreenInfo() {
  const Rect safe = Screen::safeArea();
  screenInfoText->SetText(fmt::format(
      "Screen = ({}, {})\nOriginal Screen = ({}, {})\nAspect Ratio = {}\nSafeArea = (x:{:.2f}, y:{:.2f}, "
      "width:{:.2f}, height:{:.2f})\nSafeArea.yMinMax = ({}, {})\n",
      RoundToInt(Screen::width()), RoundToInt(Screen::height()), ScreenInitializer::originalScreenWidth,
      ScreenInitializer::originalScreenHeight, ScreenInitializer::originalAspectRatio, safe.min.x, safe.min.y,
      safe.size().x, safe.size().y, safe.min.y, safe.min.y + safe.size().y));
  screenInfoText->node().SetActive(true);
}

void QorvDebug::ShowLogInfo() {
  const Handle<::LogDebugger> log = debug->logDebugger;
  if (!log) return Tell("there is no log window");
  if (log->isShow() && log->isMinimum()) return log->Maximize();
  if (log->isShow()) return log->Hide();
  log->Show();
  log->Minimize();
}

// The timers.

void QorvDebug::Fasten() {
  Time::scale = Time::scale > 1.001f ? 1 : Time::scale * 10;
  Tell(fmt::format("time scale {}", Time::scale));
}

void QorvDebug::FastenShopping() {
  Mgr::Save().play().shopping.finishDate = Clock::Now().AddSeconds(1);
  Mgr::Save().Save(SaveFile::Play);
}

void QorvDebug::FastenShoppingSoon() {
  Mgr::Save().play().shopping.finishDate = Clock::Now().AddSeconds(5);
}

void QorvDebug::FastenSkill() {
  Mgr::Save().item().skillReuseDate = Mgr::Server().Now();
  Mgr::Save().Save(SaveFile::Item);
}

void QorvDebug::FastenDaily() {
  DateTime& last = Mgr::Save().play().dailyBonus.lastReceiveDate;
  last = last.AddDays(-1);
  Mgr::Save().Save(SaveFile::Play);
}

void QorvDebug::AddBuffSeconds() {
  std::array<int, 4>& left = Mgr::Save().item().bufLeftSecs;
  left[0] += 3;
  left[1] += 6;
  left[2] += 6;
  if (const Handle<MainState> state = Scenes::Find<MainState>();
      state && main() && main()->stateManager->currentStateType() == StateType::Main) {
    state->CheckBufMode();
  }
}

// The save data.

void QorvDebug::MakeDebugData() {
  SaveManager& save = Mgr::Save();
  save.inplay().coin = DebugCoins;
  save.item().SetGem(GemMax);
  save.play().shopping.finishDate = Clock::Now().AddSeconds(1);
  SaveJournal::SaveTogether(save, {SaveFile::Play, SaveFile::Item});
  RefreshHeader();
}

void QorvDebug::RefreshHeader() {
  if (!main() || !main()->ui) return;
  SaveManager& save = Mgr::Save();
  main()->ui->upper->UpdateUI(save.play(), save.inplay(), save.item());
}

void QorvDebug::ResetAnyEventData() {
  const QorvEventInfo* event = Mgr::Event().current();
  if (!event || !main()) return Tell("no event is held");
  debug->Close();
  StartRoutine(QorvEventNotification::ShowEventNews(main(), *event));
}

void QorvDebug::UnlockAllFur() {
  SaveManager& save = Mgr::Save();
  for (const FurnitureInfo& furniture : Defines().furniture.infoTable) {
    save.flag().UnlockFurniture(furniture.id);
    save.item().AddFurniture(furniture.id);
  }
}

void QorvDebug::PowerUP() {
  PlayData& play = Mgr::Save().play();
  play.rankData.qorvRank = DefineManager::MaxQorvRank;
  play.passive.maxSizeOfBox = play.passive.maxSizeOfPlaces = play.passive.maxSizeOfRoom = RoomyPassive;
  Mgr::Save().Save(SaveFile::Play);
  RefreshHeader();
}

void QorvDebug::SetQorvGuagePerTap(int qorvGaugePerTap) {
  if (qorvGaugePerTap <= 0)
    return Tell(fmt::format("SetQorvGuagePerTap needs a whole number above 0, not {}", qorvGaugePerTap));
  Mgr::Save().play().passive.qorvGuagePerTap = qorvGaugePerTap;
  Mgr::Save().Save(SaveFile::Play);
}

void QorvDebug::UnlockedAll() {
  SaveManager& save = Mgr::Save();
  for (const FlagType flag : MenuUnlocks) save.flag().SetFlagOn(flag);
  save.Save(SaveFile::Flag);
  if (!main() || !main()->ui) return;
  main()->ui->topButton->UpdateUI(save.play(), save.cached(), save.item(), save.flag());
  main()->menuUI().UpdateUI(save.flag());
}

bool QorvDebug::CanRestart() {
  // A restart in the middle of another state's flow would leave that flow's room half torn down.
  const bool isQuiet = main() && main()->stateManager->currentStateType() == StateType::Main &&
                       !main()->stateManager->isChanging() && !Mgr::UI().isEvent;
  if (!isQuiet) Tell("a restart waits for the room's main state");
  return isQuiet;
}

void QorvDebug::ResetTotal() {
  if (!CanRestart()) return;
  debug->Close();
  SaveManager& save = Mgr::Save();
  save.InitAllData();
  save.SaveAllData();
  Mgr::GS().UnlockAll();
  Scenes::Load("transmit", Scenes::Mode::Single);
}

void QorvDebug::ResetSugorokuAndBalloon() {
  SaveManager& save = Mgr::Save();
  save.play().mission.Initialize();
  save.play().sugoroku.Initialize();
  save.flag().ResetSugorokuFlags();
  save.item().RemoveDiceCard(Mgr::Event().currentEventId());
  SaveJournal::SaveTogether(save, {SaveFile::Play, SaveFile::Flag, SaveFile::Item});
}

void QorvDebug::ChangeLanguage() {
  if (!CanRestart()) return;
  const std::string next = Mgr::Local().usingLangCode() == "ja" ? "en" : "ja";
  QorvPrefs::SetLandCode(next);
  Mgr::Save().Save(SaveFile::Cached);
  debug->Close();
  TransmitScene::RebootApp();
}

// The tests of the keyboard.

void QorvDebug::ShowUnlockPopupTest() {
  std::vector<const Vorla*> candidates;
  for (const Vorla* vorla : Defines().vorlaTable.validRows()) {
    if (!Mgr::Save().flag().IsVorlaUnlock(vorla->vorlaId)) candidates.push_back(vorla);
  }
  std::vector<const Vorla*> chosen;
  while (chosen.size() < 3 && candidates.size() > chosen.size()) {
    const Vorla* pick = Random::Pick(candidates);
    if (std::ranges::find(chosen, pick) == chosen.end()) chosen.push_back(pick);
  }
  for (const Vorla* vorla : chosen) Mgr::Save().flag().UnlockVorla(vorla->vorlaId);
  debug->Close();
  Mgr::Popup().AddStack<QorvUnlockPopup>()->Setup(chosen);
}

void QorvDebug::ShowReturnBonusTest() {
  debug->Close();
  StartRoutine(ReturnBonus());
}

Routine<> QorvDebug::ReturnBonus() {
  const auto popup = Mgr::Popup().AddStack<ReturnBonusGetPopup>().Keep();
  popup->Setup(ReturnBonusCoins, Random::Range(0, 13));
  co_await popup->Closed();
  const int coins = popup->hasReceivedReward ? 2 * ReturnBonusCoins : ReturnBonusCoins;
  Mgr::Save().inplay().coin += coins;
  if (main() && main()->ui)
    main()->ui->upper->coinUI->Play(Mgr::Save().inplay().coin, 1, /*isIncrease=*/true);
}

void QorvDebug::AskPrivacyAgain() {
  debug->Close();
  StartRoutine(PrivacyLoop());
}

Routine<> QorvDebug::PrivacyLoop() {
  while (true) {
    const Handle<ApprovalPopup> popup = Mgr::Popup().AddStack<ApprovalPopup>();
    popup->SetHeader(Localize("check"));
    popup->SetContent1("policy_check");
    popup->SetContent2("policy_and_privacy_content");
    if (co_await popup->Answer()) co_return;
    co_await Boot::Notify("check", "privacy_cancel");
  }
}

}  // namespace devtools
