#pragma once

/// Registers every scene under its name.
void RegisterGameScenes();
