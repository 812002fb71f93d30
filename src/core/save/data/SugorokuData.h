#pragma once

#include "engine/base/Fields.h"

/// The piece's place in the board game, and the running turn, so that a turn cut short can be replayed.
struct SugorokuData {
  static constexpr int NotRecorded = -1;

  int lapNum = 0;
  int indexOfCurrentStandSquare = 0;
  int currentDiceFaceNum = NotRecorded;
  int indexOfDepartureSquare = NotRecorded;
  VORLAPET_FIELDS(lapNum, indexOfCurrentStandSquare, currentDiceFaceNum, indexOfDepartureSquare)

  void Initialize();

  int GetSizeOfLapValue() const { return lapNum; }
  void SetLapValue(int laps) { lapNum = laps; }

  /// Anything but 1 to 6 is logged and refused.
  void SetCurrentDiceFaceNum(int face);
  int GetRecordedDiceFaceNum() const { return currentDiceFaceNum; }
  bool IsDiceFaceNumRecorded() const { return currentDiceFaceNum != NotRecorded; }
  void ClearRecordedDiceFaceNum() { currentDiceFaceNum = NotRecorded; }

  void SetDepartureSquareIndex(int square) { indexOfDepartureSquare = square; }
  int GetRecordedDepartureSquareIndex() const { return indexOfDepartureSquare; }
  bool IsDepartureSquareIndexRecorded() const { return indexOfDepartureSquare != NotRecorded; }
  void ClearRecordedDepartureSquareIndex() { indexOfDepartureSquare = NotRecorded; }
};
