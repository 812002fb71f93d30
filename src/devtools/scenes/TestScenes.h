#pragma once

#include <string>
#include <vector>

/// The developer test scenes, the server test scene among them. No scene of the player's road loads one.
namespace TestScenes {

/// In the order in which `--scene list` prints them.
std::vector<std::string> Names();
bool Has(std::string_view name);
/// Adds each to the developer scenes that `--scene` starts, and registers the developer build's loading
/// scene "loading".
void Register();

}  // namespace TestScenes
