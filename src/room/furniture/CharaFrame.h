#pragma once

#include <string>
#include <string_view>

/// The name of the character whose portrait that frame holds; empty if there is none.
std::string FrameOwnerName(int frameId);
/// Fills it into a frame's name or description, which have a placeholder for it.
std::string WithFrameOwner(std::string_view format, int frameId);
