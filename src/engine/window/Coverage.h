#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

/// Whether another window hides all of this one. SDL 2 tells nothing of it, but X does to a window that asks,
/// through the library that SDL has loaded already; elsewhere a window is never known to be covered.
namespace Coverage {

/// Asks the window system to report it. False where it cannot.
bool Watch(SDL_Window* window);
/// Whether the window is now wholly covered, from a window system's event; nothing for any other event.
std::optional<bool> IsCovered(const SDL_Event& event);

}  // namespace Coverage
