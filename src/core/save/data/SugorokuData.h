#pragma once

#include "engine/base/Fields.h"

/// How the running turn was paid, so that a turn that cannot be played is handed back in kind. A save from
/// before payments were kept reads as `None`: nothing to hand back, as then.
namespace TurnPayment {
inline constexpr int None = 0;
inline constexpr int DiceCard = 1;
inline constexpr int Gem = 2;
}  // namespace TurnPayment

/// The piece's place in the board game, and the running turn, so that a turn cut short can be replayed.
struct SugorokuData {
  static constexpr int NotRecorded = -1;

  int lapNum = 0;
  int indexOfCurrentStandSquare = 0;
  int currentDiceFaceNum = NotRecorded;
  int indexOfDepartureSquare = NotRecorded;
  /// One of `TurnPayment`; the amount, the paid gems among it, and the event whose dice cards were spent.
  int paymentKind = TurnPayment::None;
  int paidAmount = 0;
  int paidPayGem = 0;
  int paidEventId = 0;
  VORLAPET_FIELDS(lapNum, indexOfCurrentStandSquare, currentDiceFaceNum, indexOfDepartureSquare, paymentKind,
                  paidAmount, paidPayGem, paidEventId)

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
