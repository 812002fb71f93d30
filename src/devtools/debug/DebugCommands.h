#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace devtools {

class QorvDebug;

/// What a command of the debug menu takes: a count is a whole number above 0.
enum class ArgKind { None, Text, Number, Count, Flag };

/// One row of the debug menu's command table: the buttons and the command popup both call through it.
struct DebugCommand {
  std::string_view name;
  ArgKind arg = ArgKind::None;
  /// Gets the argument already checked: empty for none, a whole number's or a flag's text as typed.
  std::function<void(QorvDebug&, const std::string&)> run;
};

/// Every command, in the order the menu declares them.
std::span<const DebugCommand> DebugCommands();
const DebugCommand* FindDebugCommand(std::string_view name);

/// Whole numbers only, with an optional sign and surrounding spaces.
std::optional<int> ParseWholeNumber(std::string_view text);
std::optional<bool> ParseFlag(std::string_view text);

/// Runs the command by name with the argument text, blank for none. Says why it did nothing, or gives
/// nothing when it ran; an argument that does not fit changes nothing.
std::optional<std::string> CallDebugCommand(QorvDebug& menu, std::string_view name,
                                            std::string_view argument);

}  // namespace devtools
