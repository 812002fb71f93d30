#pragma once

#include "engine/files/FileSystem.h"

/// The real disk, as a script sees it: it can fill up, and can note what a sudden death would leave on it.
class Disk : public FileSystem {
public:
  /// Writes fail after their first few bytes.
  bool isFull = false;

  /// Off, since a script outlives no power cut and saves thousands of times.
  bool flushes = false;

  Disk() { Use(this); }
  ~Disk() override { Use(nullptr); }

  /// From now on, copies the data folder in the middle and at the end of every write and rename: to
  /// `folder`/1, /2, ... Beside each copy goes a script that demands what must have survived there, and the
  /// line of the same number in `folder`/points.txt says where it died: "write FILE, half of it", "write
  /// FILE" or "rename FROM TO". With `atMost`, a write waits while that many copies are still there, for a
  /// checker that takes each away once it has looked at it.
  void RecordCrashes(const Path& folder, int atMost = 0) {
    _crashFolder = folder;
    _atMost = atMost;
  }

  void Write(const Path& path, std::string_view bytes, Flush flush) override;
  void Rename(const Path& from, const Path& to) override;

private:
  void RecordCrash(const std::string& point);

  Path _crashFolder;
  int _crashCount = 0;
  int _atMost = 0;
};
