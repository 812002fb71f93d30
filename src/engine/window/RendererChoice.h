#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whether the window draws in software, from what the player asked and what the machine shows.
namespace RendererChoice {

/// What is known when the choice is made. `drawer` names what draws OpenGL; it is known only once an OpenGL
/// renderer has been made, and is empty before that or for another kind of renderer.
struct Facts {
  std::string_view wanted = "auto";  ///< One of `Window::Renderers`.
  bool isDriverHinted = false;       ///< SDL_RENDER_DRIVER names a driver, which the player chose.
  bool hasRenderNode = true;
  std::string_view drawer;
};

/// The reason to draw in software, for the log; nothing where the window draws with what SDL offers.
std::optional<std::string> WhySoftware(const Facts& facts);

/// The reason, for the log, to keep the renderer that SDL made, where `WhySoftware` gave none.
std::string WhyKept(const Facts& facts);

/// True for OpenGL that the processor draws, as on a machine without a graphics card.
bool IsSoftwareRasteriser(std::string_view drawer);

}  // namespace RendererChoice
