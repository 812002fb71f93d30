#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "../tests/support/LateGameSave.h"
#include "core/save/SaveManager.h"
#include "engine/base/ScopeExit.h"
#include "engine/files/Paths.h"

namespace {

/// A full room and a full box.
constexpr int LateGameCharacters = 280;

double SecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Saves and bare writes take turns, so that both meet the same disk. The goal is a `ratio` of at most 1.5.
void SaveCharacterFile(benchmark::State& state) {
  // Beside the program, since the temporary folder is often in memory, where a flush is free.
  const Path folder = Paths::programs() / fmt::format("save-bench-{}", getpid());
  FileSystem& files = FileSystem::Current();
  files.CreateFolder(folder);
  const ScopeExit cleanUp([&] { remove_all(folder); });

  SaveTestTables tables;
  SaveManager saves(folder);
  FillLateGame(saves, LateGameCharacters);
  const std::string bytes = saves.accessor(SaveFile::Chara).ToBytes();

  double saving = 0;
  double bare = 0;
  for (auto _ : state) {
    const double seconds = SecondsOf([&] { saves.Save(SaveFile::Chara); });
    state.SetIterationTime(seconds);
    saving += seconds;
    bare += SecondsOf([&] {
      files.Write(folder / "bare", bytes, FileSystem::Flush::ToDisk);
      files.Write(folder / "bare-twin", bytes, FileSystem::Flush::No);
    });
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["ratio"] = saving / bare;
}
BENCHMARK(SaveCharacterFile)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void EncodeCharacterFile(benchmark::State& state) {
  SaveTestTables tables;
  SaveManager saves("unused");
  FillLateGame(saves, LateGameCharacters);
  for (auto _ : state) benchmark::DoNotOptimize(MsgPackSerializer::Serialize(saves.chara()));
}
BENCHMARK(EncodeCharacterFile)->Unit(benchmark::kMicrosecond);

}  // namespace
