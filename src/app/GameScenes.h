#pragma once

/// Registers every scene under its name.
void RegisterGameScenes();
/// The five lessons and their end.
void RegisterLessons();
