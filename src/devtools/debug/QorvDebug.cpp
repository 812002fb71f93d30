/*
 * Builds the debug menu from a table of sections and turns presses into commands. A table button
 * passes its command's name to Call, which runs it through CallDebugCommand and leaves the outcome
 * in the status line. OnCreated must come before Setup, since it binds the pickers that Setup
 * fills. The shortcut keys and some of the test buttons call their methods directly, past Call.
 */
#include "devtools/debug/QorvDebug.h"

#include "devtools/debug/DebugCommands.h"
#include "devtools/debug/DebugScene.h"
#include "devtools/debug/Picker.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/widgets/InputField.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"

namespace devtools {

namespace {

/// A button of the menu: its command, and the text key of its label.
struct Entry {
  // The command is looked up as text, so it must match a name in the command table exactly; a
  // misspelt one shows up only when the button is pressed.
  std::string_view command, label;
};

// The title is both the text key of the heading and what OnCreated compares to place the pickers,
// so a renamed key has to change in both places.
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
      // The click handler outlives this loop and the local table, so it captures a string of its
      // own and not a reference to the entry. The button is named after it too: Fasten gives
      // dbgFasten.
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
    // Each picker stands above the buttons that read it: ChangeState takes the state from this
    // one, AddNewVorlapetiPressed and ChangeCharacter take the key from the next.
    if (section.title == "debug_section_state")
      content.push_back(Picker::Make("statePicker").Bind(changeStateDropdown));
    if (section.title == "debug_section_pals")
      content.push_back(Picker::Make("charaPicker").Bind(characterDropdown));
    content.push_back(buttons(section.entries));
  }
  content.push_back(SectionTitle("debug_section_tests"));
  // These run without Call, except the log window's, so the status line changes only if the method
  // itself calls Tell.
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
  // The screen info note starts hidden, and ShowScreenInfo fills and reveals it. The note at the
  // foot is the status line that Tell writes to.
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
  // The menu outlives the room, so an empty handle is looked up afresh on the next use. The result
  // is still empty while no room stands, which is why callers test it.
  if (!_main) _main = Scenes::Find<Main>();
  return _main;
}

void QorvDebug::Tell(std::string_view text) {
  // Set even when there is no label yet, because Call reads it to learn whether the command spoke
  // for itself.
  _hasTold = true;
  if (_status) _status->SetText(text);
}

std::string QorvDebug::Call(std::string_view name, std::string_view argument) {
  // Cleared before each run, or the message of an earlier command would keep this one's name off
  // the line. When GoTo refuses a state, its Tell sets the mark again and the reason stays;
  // PowerUP tells nothing, so its name is shown. A routine that tells later, as LoadTourOverlay
  // does, simply replaces the line.
  _hasTold = false;
  const std::optional<std::string> problem = CallDebugCommand(*this, name, argument);
  // A command's own word on what came of it stands; otherwise the line names what ran.
  if (problem || !_hasTold) Tell(problem ? *problem : fmt::format("{} {}", name, argument));
  return _status ? _status->text() : "";
}

void QorvDebug::Setup() {
  // The exchange marks the menu as set up and returns the former value, so opening it again
  // neither refills the pickers, which would lose the developer's choices, nor starts a second
  // PickUpLesson.
  if (std::exchange(_isSetup, true)) return;
  std::vector<std::string> states;
  // ChangeState parses the selected text back into a StateType, so the options have to stay the
  // bare enum names.
  for (const auto& entry : EnumEntries<StateType>) states.emplace_back(entry.name);
  changeStateDropdown->SetOptions(std::move(states));
  changeStateDropdown->Select("Main");
  // May start before there is a room: the routine waits frame by frame until the main state runs.
  StartRoutine(PickUpLesson());
  SetupCharacterDropdown();
}

void QorvDebug::SetupCharacterDropdown() {
  Log::Info("SetupCharacterDropdown");
  std::vector<std::string> keys;
  // The keys go in unchanged, as the commands look the selected one up in the same table.
  for (const auto& row : Defines().charaTable) keys.push_back(row.info.key);
  characterDropdown->SetOptions(std::move(keys));
}

void QorvDebug::OnFrame() {
  HandleShortcuts();
}

void QorvDebug::HandleShortcuts() {
  // A developer typing into a field types letters, not shortcuts.
  if (InputField::focused()) return;
  // A null method marks the key that takes the screenshot below.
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
    // The first key pressed in table order ends the search, so with P and T pressed in the same
    // frame only P acts.
    if (action) return (this->*action)();
    // The name is fixed, unlike the timestamped pictures that DebugScene takes while the menu is
    // closed.
    if (Renderer::Capture().SavePng("screenshottest.png")) Log::Info("Save screenshot: screenshottest.png");
    return;
  }
}

}  // namespace devtools
