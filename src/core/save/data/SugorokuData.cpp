/*
 * Resets the board game record and keeps an invalid die face from replacing the recorded one.
 */
#include "core/save/data/SugorokuData.h"

#include "engine/base/Log.h"

void SugorokuData::Initialize() {
  Log::Info("すごろくデータを初期化します");
  *this = {};
}

void SugorokuData::SetCurrentDiceFaceNum(int face) {
  if (face < 1 || face > 6) {
    Log::Error("マス目の数が不正です");
    return;
  }
  currentDiceFaceNum = face;
}
