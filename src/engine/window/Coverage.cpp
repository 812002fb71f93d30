/*
 * Learns from X11 whether the window is hidden, using functions looked up at run time. Watch must
 * succeed first: it makes the X server report visibility changes, which then arrive as SDL events
 * for IsCovered to read. Built without X11, neither finds out anything.
 */
#include "engine/window/Coverage.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Coverage {

bool Watch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version and fails if it has not been filled in.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // Loaded by SDL itself, so this only counts one more user of it.
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return false;
  using GetAttributes = int (*)(Display*, ::Window, XWindowAttributes*);
  using SelectInput = int (*)(Display*, ::Window, long);
  const auto getAttributes = reinterpret_cast<GetAttributes>(SDL_LoadFunction(x11, "XGetWindowAttributes"));
  const auto selectInput = reinterpret_cast<SelectInput>(SDL_LoadFunction(x11, "XSelectInput"));
  XWindowAttributes attributes{};
  if (!getAttributes || !selectInput ||
      !getAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
    return false;
  }
  // The events that SDL asked for stay asked for.
  selectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
  // SDL drops these raw messages by default, so without this no visibility change would reach the
  // event loop.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return true;
#else
  return false;
#endif
}

std::optional<bool> IsCovered(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != VisibilityNotify) return std::nullopt;
  // A partly hidden window yields false, not nullopt, so uncovering is reported too.
  return x.xvisibility.state == VisibilityFullyObscured;
#else
  return std::nullopt;
#endif
}

}  // namespace Coverage
