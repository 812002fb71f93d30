#pragma once

/// The root record of a save file.
///
/// A field that a file lacks decodes as zero or empty, not as its default; a sub-record that it lacks is
/// made afresh. `CheckValidation` sees to whatever else an old or damaged file may get wrong.
class SavableData {
public:
  /// Puts a newly made object into the state of a new game.
  virtual void Init() = 0;
  /// Repairs the object after decoding or `Init`.
  virtual void CheckValidation() {}

protected:
  SavableData() = default;
  SavableData(const SavableData&) = default;
  SavableData& operator=(const SavableData&) = default;
  ~SavableData() = default;
};
