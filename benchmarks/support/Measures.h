#pragma once

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

/// How often this thread has called operator new. Include this file once in a program.
inline thread_local std::size_t allocations = 0;

void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

double Milliseconds(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How long this thread has run so far, without its waits.
inline double ProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A line of the process's status: "VmHWM:" is its peak memory, "VmRSS:" what it holds now.
inline double Megabytes(std::string_view line) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == line) status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// Where the memory is now, in megabytes: the pages of files the process maps (the program, its libraries,
/// fonts), and the allocator's heap: what it holds for small blocks (`arena`, every thread's), how much of
/// that is in use, and the large blocks it maps one by one (pictures, pages of the atlas).
struct MemoryShare {
  double files = Megabytes("RssFile:");
  double smallHeld = 0, smallLive = 0, largeBlocks = 0;
  MemoryShare() {
    const struct mallinfo2 heap = mallinfo2();
    constexpr double Megabyte = 1024 * 1024;
    smallHeld = static_cast<double>(heap.arena) / Megabyte;
    smallLive = static_cast<double>(heap.uordblks) / Megabyte;
    largeBlocks = static_cast<double>(heap.hblkhd) / Megabyte;
  }
};
