/*
 * Carries out file operations with POSIX calls and turns their failures into `FileError`. Callers
 * go through `Current`, which yields the replacement if one is in use. `Replace` and `SetAside`
 * are built from the virtual operations, so a derived class can make any single step of them fail.
 */
#include "engine/files/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/ScopeExit.h"

namespace {

FileSystem* current = nullptr;

// The default `code` is read from `errno` at the call, so `Fail` must directly follow the call
// that failed, before anything else can change it.
[[noreturn]] void Fail(std::string_view verb, const Path& path, int code = errno) {
  throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(code)));
}

}  // namespace

FileSystem& FileSystem::Current() {
  static FileSystem real;
  return current ? *current : real;
}

void FileSystem::Use(FileSystem* replacement) {
  // Not owned: the replacement must outlive its use here.
  current = replacement;
}

bool FileSystem::Exists(const Path& path) {
  return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> FileSystem::Read(const Path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0 && errno == ENOENT) return std::nullopt;
  if (file < 0) Fail("open", path);
  const ScopeExit closing([file] { close(file); });

  std::string bytes;
  std::array<char, 16384> chunk;
  // Zero means the end of the file and stops the loop. An interrupted read gives -1 with `EINTR`
  // and is simply tried again.
  while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

void FileSystem::Write(const Path& path, std::string_view bytes, Flush flush) {
  // 0600 lets only the owner read and write the file. It applies when the file is created; an
  // existing one keeps its mode.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) Fail("create", path);
  const ScopeExit closing([file] { close(file); });

  while (!bytes.empty()) {
    const ssize_t count = write(file, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    // A write may take fewer bytes than offered, so the loop goes on with the rest.
    if (count > 0) bytes.remove_prefix(count);
  }
  if (flush == Flush::ToDisk && fdatasync(file) != 0) Fail("flush", path);
}

void FileSystem::Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void FileSystem::Remove(const Path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void FileSystem::CreateFolder(const Path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create", path, error.value());
}

void FileSystem::Replace(const Path& path, std::string_view bytes, Flush flush) {
  // The draft lies in the same folder because a rename cannot cross file systems. If `Write`
  // throws, the old file has not been touched; a leftover draft is truncated by the next write.
  const Path draft = path.string() + ".new";
  Write(draft, bytes, flush);
  Rename(draft, path);
}

void FileSystem::SetAside(const Path& path) {
  if (!Exists(path)) return;
  Path aside = path.string() + ".broken";
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.broken{}", path.string(), number);
  Rename(path, aside);
}
