#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"

namespace SaveJournal {

/// What some files hold now, to put back should the write of a step that follows be refused.
template <size_t N>
std::array<std::string, N> Snapshot(SaveManager& save, const std::array<SaveFile, N>& files) {
  std::array<std::string, N> before;
  for (size_t i = 0; i < N; ++i) before[i] = save.accessor(files[i]).ToBase64();
  return before;
}

/// Saves the files together; when the disk refuses, the step is undone: the files go back to `before`, in
/// memory and wherever the disk lets them, and the save warning tells the player. False then, and the step
/// must not be shown as done.
[[nodiscard]] bool SaveOrPutBack(SaveManager& save, std::initializer_list<SaveFile> files,
                                 std::span<const std::string> before);

template <size_t N>
[[nodiscard]] bool SaveOrUndo(SaveManager& save, const std::array<SaveFile, N>& files,
                              const std::array<std::string, N>& before) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return SaveOrPutBack(save, {files[I]...}, before);
  }(std::make_index_sequence<N>());
}

}  // namespace SaveJournal
