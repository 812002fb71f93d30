#pragma once

#include <string>

#include "engine/base/Enum.h"

/// A personality type: up to three marks on each of the five axes. Bits 0-4 are the first marks, 5-9 the
/// second and 10-14 the third. The last five names are second spellings: they are read but never printed.
VORLAPET_FLAGS(ParamType, None = 0, L = 1, D = 2, M = 4, Y = 8, C = 16, L1 = 32, D1 = 64, M1 = 128, Y1 = 256,
               C1 = 512, L2 = 1024, D2 = 2048, M2 = 4096, Y2 = 8192, C2 = 16384, LL = 33, LD = 3, LM = 5,
               LY = 9, LC = 17, DD = 66, DM = 6, DY = 10, DC = 18, MM = 132, MY = 12, MC = 20, YY = 264,
               YC = 24, CC = 528, LLL = 1057, LLD = 35, LLM = 37, LLY = 41, LLC = 49, LDD = 67, DDD = 2114,
               DDM = 70, DDY = 74, DDC = 82, LMM = 133, DMM = 134, MMM = 4228, MMY = 140, MMC = 148,
               LYY = 265, DYY = 266, MYY = 268, YYY = 8456, YYC = 280, LCC = 529, DCC = 530, MCC = 532,
               YCC = 536, CCC = 16912, LDM = 7, LDY = 11, LMY = 13, DMY = 14, LDC = 19, LMC = 21, DMC = 22,
               LYC = 25, DYC = 26, MYC = 28, LDMY = 15, LDMC = 23, LDYC = 27, LMYC = 29, DMYC = 30,
               LDMYC = 31, YM = 12, DCY = 26, MCL = 21, DLC = 19, MLD = 7);

/// Love, dark, earnest (majime), cheerful (yoki) and cool.
inline constexpr int AxisCount = 5;

/// The bit number of a single mark; the rounded logarithm of a combination; -1 for `None`.
int ToIndex(ParamType type);
/// The single mark with this bit number, so an axis index gives that axis's first mark.
constexpr ParamType ParamTypeFromIndex(int index) {
  return static_cast<ParamType>(1u << (index & 31));
}
/// The next mark of the same axis: `L` to `L1` to `L2`.
ParamType Next(ParamType type);
/// Whether the axis has its first mark.
constexpr bool HasAxis(ParamType type, int axis) {
  return (static_cast<int>(type) >> axis & 1) != 0;
}

int Bitcount(int bits);
int HammingDistance(ParamType a, ParamType b);
/// Like `HammingDistance`, but a mark that `b` has and `a` lacks counts twice.
int Distance(ParamType a, ParamType b);
/// One inline axis picture for every mark, as rich text.
std::string ToIconString(ParamType type);
