#include "engine/base/ProgramPages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Range {
  std::uintptr_t start = 0, end = 0;
};

/// The read-only parts of every object loaded when the program started: the program itself and the libraries
/// it names, which stay loaded to the end. Libraries opened later may be closed and their place reused, so
/// they are left alone. A page that shares a writable segment's page, or the part made read-only after
/// relocation, is left out: forgetting it would lose what was written there.
std::vector<Range> CollectReadOnly() {
  std::vector<Range> ranges;
  dl_iterate_phdr(
      [](dl_phdr_info* object, std::size_t, void* found) {
        const std::string_view name = object->dlpi_name ? object->dlpi_name : "";
        if (name.starts_with("linux-vdso") || name.starts_with("linux-gate")) return 0;
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        std::vector<Range> written, kept;
        for (int i = 0; i < object->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = object->dlpi_phdr[i];
          const std::uintptr_t start = object->dlpi_addr + segment.p_vaddr, end = start + segment.p_memsz;
          if (segment.p_type == PT_GNU_RELRO || (segment.p_type == PT_LOAD && (segment.p_flags & PF_W))) {
            written.push_back({start / page * page, (end + page - 1) / page * page});
          } else if (segment.p_type == PT_LOAD && segment.p_filesz == segment.p_memsz) {
            kept.push_back({(start + page - 1) / page * page, end / page * page});
          }
        }
        for (Range range : kept) {
          for (const Range& other : written) {
            if (other.start >= range.end || range.start >= other.end) continue;
            if (other.start <= range.start) {
              range.start = std::max(range.start, other.end);
            } else if (other.end >= range.end) {
              range.end = std::min(range.end, other.start);
            } else {
              range = {};  // Written pages inside: none of it is forgotten.
            }
          }
          if (range.start < range.end) static_cast<std::vector<Range>*>(found)->push_back(range);
        }
        return 0;
      },
      &ranges);
  return ranges;
}

// Before main, while no other thread can be opening a library.
const std::vector<Range> readOnly = CollectReadOnly();

bool isTraced() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "TracerPid:") return status >> word && word != "0";
  }
  return false;
}

}  // namespace

std::size_t ProgramPages::Forget() {
  std::size_t bytes = 0;
  if (isTraced()) return bytes;
  for (const Range& range : readOnly) {
    if (madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED) == 0) {
      bytes += range.end - range.start;
    }
  }
  return bytes;
}
