#pragma once

#include <fcntl.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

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

/// The most the process holds while a piece of work runs, read exactly, as `VmHWM:` is not: the kernel counts
/// a process's pages on each core apart and adds a core's count to the total only every 32 pages, so that the
/// peak it keeps may be off by up to 128 KB a core either way, some 2 MB on 15 cores (a 2 MB block written
/// through read 1.35 MB there). A thread of its own reads the exact count from `/proc/self/statm` over and
/// over, every 20 microseconds or so, from `Restart` to `Peak`, and keeps the highest. On a loaded machine it
/// may miss a peak too brief for its turns, so measure a block of known size with it beside the work.
class PeakSampler {
public:
  /// In megabytes: all the process holds, and its own, without the pages of files.
  struct Held {
    double all = 0, own = 0;
  };

  PeakSampler() : _statm(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), _thread([this] { Sample(); }) {}
  PeakSampler(const PeakSampler&) = delete;
  PeakSampler& operator=(const PeakSampler&) = delete;
  ~PeakSampler() {
    _state = Done;
    _state.notify_one();
    _thread.join();
    close(_statm);
  }

  /// What the process holds now; from now on the highest is kept.
  Held Restart() {
    const Pages now = Read();
    _peak = now.all;
    _peakOwn = now.own;
    _state = Sampling;
    _state.notify_one();
    return {Megabytes(now.all), Megabytes(now.own)};
  }
  /// The highest since `Restart`, or now if that is higher; sampling stops until the next `Restart`.
  Held Peak() {
    _state = Idle;
    while (_isSampling) std::this_thread::yield();
    const Pages now = Read();
    return {Megabytes(std::max(now.all, _peak.load())), Megabytes(std::max(now.own, _peakOwn.load()))};
  }

private:
  enum State { Idle, Sampling, Done };
  struct Pages {
    long all = 0, own = 0;
  };

  static double Megabytes(long pages) { return double(pages) * double(sysconf(_SC_PAGESIZE)) / 1024 / 1024; }

  /// The resident pages, and those of files among them.
  Pages Read() const {
    char text[128];
    const ssize_t length = pread(_statm, text, sizeof text - 1, 0);
    if (length <= 0) return {};
    text[length] = 0;
    char* at = text;
    std::strtol(at, &at, 10);
    const long resident = std::strtol(at, &at, 10), files = std::strtol(at, &at, 10);
    return {resident, resident - files};
  }

  void Sample() {
    // Between readings it sleeps, woken as closely on time as the kernel allows.
    prctl(PR_SET_TIMERSLACK, 1);
    for (;;) {
      _state.wait(Idle);
      if (_state == Done) return;
      _isSampling = true;
      while (_state == Sampling) {
        const Pages now = Read();
        if (now.all > _peak) _peak = now.all;
        if (now.own > _peakOwn) _peakOwn = now.own;
        std::this_thread::sleep_for(std::chrono::microseconds(10));
      }
      _isSampling = false;
    }
  }

  int _statm;
  std::atomic<long> _peak{0}, _peakOwn{0};
  std::atomic<State> _state{Idle};
  std::atomic<bool> _isSampling{false};
  std::thread _thread;
};
