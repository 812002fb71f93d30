#pragma once

#include <cstddef>

/// The pages of the program's and its libraries' code and constant data stay in the process's memory once
/// read, though most are read once: at the start, or by a screen that has been left. These are never written,
/// so forgetting them loses nothing; a page used again is mapped again from the file, which the system still
/// holds, at the cost of a minor fault.
namespace ProgramPages {

/// Forgets the read-only pages of the program and of the libraries it was started with (never unloaded), and
/// returns how many bytes of address it went over. Under a debugger it does nothing, as the breakpoints it
/// writes into the code would be forgotten too.
std::size_t Forget();

}  // namespace ProgramPages
