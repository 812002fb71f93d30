#pragma once

#include <string>
#include <vector>

/// The developer test scenes, the server test scene among them. No scene of the player's road loads one.
namespace TestScenes {

/// In the order in which `--scene list` prints them.
std::vector<std::string> Names();
bool Has(std::string_view name);
/// Registers each under its name, and the developer build's loading scene "loading".
void Register();
/// Replaces every scene with that test scene; false, with nothing changed, for a name that is none.
bool Start(std::string_view name);

}  // namespace TestScenes
