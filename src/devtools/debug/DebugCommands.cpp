/*
 * Turns a command name and an argument, both text, into a call on the debug menu. CallDebugCommand
 * trims the argument, looks the name up in one fixed table, checks the argument against the
 * entry's kind and only then runs it. Problems are logged and also returned as text, while an
 * empty result means that the command ran. The entries parse their argument without testing it, so
 * they depend on that check.
 */
#include "devtools/debug/DebugCommands.h"

#include <charconv>

#include "devtools/debug/QorvDebug.h"
#include "engine/base/Log.h"

namespace devtools {

namespace {

using Run = std::function<void(QorvDebug&)>;

// Adapts a menu method without parameters to the table's common signature; the argument string is
// ignored, and CheckArgument refuses one that is not blank.
DebugCommand Plain(std::string_view name, void (QorvDebug::*run)()) {
  return {name, ArgKind::None, [run](QorvDebug& menu, const std::string&) { (menu.*run)(); }};
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Blank text has to leave here, as substr throws for a start of npos.
  if (first == text.npos) return {};
  // The positions are inclusive, hence the + 1: in " 12 " they are 1 and 2, so the length is 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

const std::vector<DebugCommand>& Table() {
  // Built on the first call and never changed afterwards, so pointers and spans into it stay valid
  // while the program runs.
  static const std::vector<DebugCommand> table{
      Plain("Setup", &QorvDebug::Setup),
      Plain("SetupCharacterDropdown", &QorvDebug::SetupCharacterDropdown),
      Plain("LoadMainTutorial", &QorvDebug::LoadMainTutorial),
      Plain("SetupTrainingState", &QorvDebug::SetupTrainingState),
      Plain("ChangeState", &QorvDebug::ChangeState),
      Plain("AddNewVorlapetiPressed", &QorvDebug::AddNewVorlapetiPressed),
      {"AddNewVorlapeti", ArgKind::Text,
       [](QorvDebug& menu, const std::string& key) { menu.AddNewVorlapeti(key); }},
      Plain("ChangeCharacter", &QorvDebug::ChangeCharacter),
      {"EvolveCharacter", ArgKind::Flag, [](QorvDebug&, const std::string&) {}},
      Plain("StartFeverNight", &QorvDebug::StartFeverNight),
      Plain("StartQorvSelect", &QorvDebug::StartQorvSelect),
      {"StartQorvSelectAndEvolve", ArgKind::None, [](QorvDebug&, const std::string&) {}},
      Plain("StartGraduate", &QorvDebug::StartGraduate),
      Plain("SetAffectionMax", &QorvDebug::SetAffectionMax),
      Plain("CreateGoldHeart", &QorvDebug::CreateGoldHeart),
      Plain("ToggleParamCanvas", &QorvDebug::ToggleParamCanvas),
      Plain("MakeDebugData", &QorvDebug::MakeDebugData),
      Plain("ResetAnyEventData", &QorvDebug::ResetAnyEventData),
      Plain("FastenShopping", &QorvDebug::FastenShopping),
      Plain("FastenSkill", &QorvDebug::FastenSkill),
      Plain("UnlockAllFur", &QorvDebug::UnlockAllFur),
      Plain("AddRandomCharacters", &QorvDebug::AddRandomCharacters),
      Plain("PowerUP", &QorvDebug::PowerUP),
      {"SetQorvGuagePerTap", ArgKind::Count,
       [](QorvDebug& menu, const std::string& number) {
         // Dereferenced without a test because CheckArgument has already refused text that is no
         // number or not above 0. Calling `run` directly with unchecked text would be undefined
         // behaviour.
         menu.SetQorvGuagePerTap(*ParseWholeNumber(number));
       }},
      Plain("UnlockedAll", &QorvDebug::UnlockedAll),
      Plain("ToggleHeartShow", &QorvDebug::ToggleHeartShow),
      Plain("InstantiatePresent", &QorvDebug::InstantiatePresent),
      Plain("InstantiateRedrawTicketPresent", &QorvDebug::InstantiateRedrawTicketPresent),
      Plain("Fasten", &QorvDebug::Fasten),
      Plain("FastenDaily", &QorvDebug::FastenDaily),
      Plain("ResetTotal", &QorvDebug::ResetTotal),
      {"ResetCurrent", ArgKind::None, [](QorvDebug&, const std::string&) {}},
      Plain("ResetSugorokuAndBalloon", &QorvDebug::ResetSugorokuAndBalloon),
      Plain("ShowScreenInfo", &QorvDebug::ShowScreenInfo),
      {"SetStrongestData", ArgKind::None, [](QorvDebug&, const std::string&) {}},
      Plain("ShowLogInfo", &QorvDebug::ShowLogInfo),
      Plain("ForceRankup", &QorvDebug::ForceRankup),
      Plain("ChangeLanguage", &QorvDebug::ChangeLanguage),
      {"get_nextEvolveOverwriteKey", ArgKind::None,
       [](QorvDebug& menu, const std::string&) {
         // The log is the only way out for the value, since a command's caller gets back nothing
         // but a problem.
         Log::Info("nextEvolveOverwriteKey: {}", menu.nextEvolveOverwriteKey);
       }},
      {"set_nextEvolveOverwriteKey", ArgKind::Text,
       [](QorvDebug& menu, const std::string& key) { menu.nextEvolveOverwriteKey = key; }},
      {"get_forceNextEvolveOverwrite", ArgKind::None,
       [](QorvDebug& menu, const std::string&) {
         Log::Info("forceNextEvolveOverwrite: {}", menu.forceNextEvolveOverwrite);
       }},
      {"set_forceNextEvolveOverwrite", ArgKind::Flag,
       [](QorvDebug& menu, const std::string& flag) { menu.forceNextEvolveOverwrite = *ParseFlag(flag); }},
  };
  return table;
}

// Returns the complaint, or nothing when the argument will do. It expects trimmed text, because
// only an empty string counts as blank.
std::optional<std::string> CheckArgument(const DebugCommand& command, std::string_view argument) {
  const bool isBlank = argument.empty();
  if (command.arg == ArgKind::None) {
    if (!isBlank) return fmt::format("{} takes no argument", command.name);
    return std::nullopt;
  }
  if (isBlank) return fmt::format("{} needs an argument", command.name);
  // Parsed for every kind that takes an argument, but only Number and Count look at the result. A
  // Number may be zero or negative, and one too large for an int is refused like any other bad
  // text.
  const std::optional<int> number = ParseWholeNumber(argument);
  if (command.arg == ArgKind::Number && !number)
    return fmt::format("{} needs a whole number, not \"{}\"", command.name, argument);
  // A tap that fills nothing, or empties the gauge, would stall the room's whole round.
  if (command.arg == ArgKind::Count && (!number || *number <= 0))
    return fmt::format("{} needs a whole number above 0, not \"{}\"", command.name, argument);
  if (command.arg == ArgKind::Flag && !ParseFlag(argument))
    return fmt::format("{} needs true or false, not \"{}\"", command.name, argument);
  // Text gets here with no test beyond not being blank.
  return std::nullopt;
}

}  // namespace

std::span<const DebugCommand> DebugCommands() {
  return Table();
}

// The match is exact, upper and lower case included; null when no entry has the name.
const DebugCommand* FindDebugCommand(std::string_view name) {
  const auto found = std::ranges::find(Table(), name, &DebugCommand::name);
  return found == Table().end() ? nullptr : &*found;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  text = Trim(text);
  // from_chars reads a minus sign but not a plus, so "+5" would fail without this.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12a" stops before the end and "99999999999" is out of
  // range, so both give nothing rather than a partial value.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Unknown spellings, "TRUE" among them, give nothing and not false, so that a typing mistake is
// reported instead of switching a flag off.
std::optional<bool> ParseFlag(std::string_view text) {
  text = Trim(text);
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return std::nullopt;
}

std::optional<std::string> CallDebugCommand(QorvDebug& menu, std::string_view name,
                                            std::string_view argument) {
  argument = Trim(argument);
  // Logged before the lookup, so that a call that fails also leaves its name and argument in the
  // log.
  Log::Info("{}: {}", name, argument);
  const DebugCommand* command = FindDebugCommand(name);
  if (!command) {
    Log::Error("No found method: {}", name);
    return fmt::format("No found method: {}", name);
  }
  // This has to come before `run`, whose parsing entries dereference their result unchecked.
  if (const auto problem = CheckArgument(*command, argument)) {
    Log::Error("{}", *problem);
    return problem;
  }
  // Whatever the menu throws passes straight on to the caller; only lookup and argument problems
  // come back as text.
  command->run(menu, std::string(argument));
  return std::nullopt;
}

}  // namespace devtools
