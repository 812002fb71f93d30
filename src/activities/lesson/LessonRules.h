#pragma once

#include "core/save/data/TrainingData.h"
#include "core/tables/TrainingInfo.h"
#include "core/types/Param.h"

class InPlayData;
struct MissionData;

/// What a lesson decides, apart from its scene: the clock, the price, the points and the raise.
namespace LessonRules {

/// Counts one tick off the running lesson. True when that tick was its last.
bool Tick(TrainingData& lesson);

/// Whether the coins pay for the lesson.
bool CanAfford(const TrainingInfo& row, int coins);
/// Takes the price and counts the lesson for the missions. The caller has checked the coins.
void Pay(const TrainingInfo& row, InPlayData& inplay, MissionData& missions);
/// One point on every axis that the lesson trains.
void Raise(const TrainingInfo& row, Param& pet);
/// A lesson paid for and then cut off, by a kill or a crash, still ends with its raise. True when there
/// was one; the record is cleared either way.
bool SettleCutOff(TrainingData& lesson, const TrainingInfoTable& table, Param& pet);

/// Cakes: a draw in 0..4 picks the kind.
enum class CakeKind { Small, Big, Macaroon };
CakeKind CakeOf(int draw);
int CakePoints(bool isSmall);

/// The magic pot: a draw in [0, 1] below this boils over.
inline constexpr float BigBubbleOdds = 0.15f;
bool IsBigBubble(float draw);
int PotPoints(bool isBig);

/// The board game: an earnest pet wins it, and the winner moves first.
bool WinsBoardGame(const Param& pet);
int BoardGamePoints(bool isWin);
inline constexpr int BoardGameMoves = 3;
inline constexpr float FirstMoveSecs = 6, SecsBetweenMoves = 5;
inline constexpr float FadeInSecs = 0.7f, TitleSecs = 3;
/// The drum, then the bubble; the reward comes at its end, and the bubble stays this long more.
inline constexpr float DrumSecs = 0.3f, ResultSecs = 2.5f, AfterRewardSecs = 2;
/// The turn timer starts before the fade-in and the title card, the clock after them: the reward comes
/// this far into the clock (20.1 s).
inline constexpr float BoardGameRewardSecs =
    FirstMoveSecs - (FadeInSecs + TitleSecs) + BoardGameMoves * SecsBetweenMoves + DrumSecs + ResultSecs;
/// The shortest board game lesson that ends after its reward and its bubble.
inline constexpr int ShortestBoardGameSecs = ShortestBoardGameLessonSecs;

inline constexpr int RockPoints = 9;

/// Seconds until the next cake or rock.
float NextFallSecs();
/// Seconds until the pan next tosses a pancake.
float NextTossSecs();
/// Where a falling thing starts, above the floor.
inline constexpr float FallHeight = 20;

}  // namespace LessonRules
