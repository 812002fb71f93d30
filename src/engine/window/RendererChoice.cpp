/*
 * Picks software or graphics drawing purely from the facts passed in, and words the reason for the
 * log. WhySoftware can be asked twice, before a renderer exists and again once its drawer is
 * known; WhyKept assumes that it found no reason.
 */
#include "engine/window/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace {

/// OpenGL drawn by the processor knows itself by these names.
constexpr std::string_view SoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast", "software"};

}  // namespace

bool RendererChoice::IsSoftwareRasteriser(std::string_view drawer) {
  std::string lower(drawer);
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(SoftwareRasterisers,
                             [&](std::string_view known) { return lower.find(known) != std::string::npos; });
}

std::optional<std::string> RendererChoice::WhySoftware(const Facts& facts) {
  if (facts.wanted == "software") return "as asked";
  // A named driver counts as a choice even under "auto", and then neither check below applies.
  const bool isChosen = facts.wanted != "auto" || facts.isDriverHinted;
  if (isChosen) return std::nullopt;
  if (!facts.hasRenderNode) return "there is no graphics card";
  // An empty drawer matches no name, so it passes as not software.
  if (IsSoftwareRasteriser(facts.drawer)) {
    return "OpenGL here is " + std::string(facts.drawer) +
           ", which spends the processor's every core on the same picture";
  }
  return std::nullopt;
}

std::string RendererChoice::WhyKept(const Facts& facts) {
  if (facts.wanted == "gpu") return "as asked";
  if (facts.isDriverHinted) return "SDL_RENDER_DRIVER names it";
  if (facts.drawer.empty()) return "it is not OpenGL, and the machine shows a graphics card";
  return "it draws on a graphics card";
}
