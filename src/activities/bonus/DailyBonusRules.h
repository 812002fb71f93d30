#pragma once

#include <string>
#include <vector>

#include "core/save/SaveJournal.h"
#include "core/save/data/DailyBonusData.h"
#include "core/tables/DailyBonus.h"

class DefineManager;
class SaveManager;

/// The stamp cards: which are stamped on a day, what each shows, and what a stamp changes. Plain rules over
/// the player's `DailyBonusData` and the card tables.
namespace DailyBonusRules {

/// In the order in which a day's cards are stamped.
enum class Card { Seasonal, TwoThousandDays, IapGem, Scheduled, Normal };

inline constexpr int NormalCells = 8, LongCells = 10, TwoThousandDaysLaps = 4;
/// The 30-day gem pack, whose card runs while it is owned.
inline constexpr int IapGemShopId = 322;

/// One card as it is shown before today's stamp.
struct CardView {
  Card card = Card::Normal;
  /// The scheduled card's id; -1 for the others.
  int bonusId = -1;
  std::vector<QorvReward> rewards;
  /// The cell that today's stamp lands on; the cells before it are stamped already.
  int currentIndex = 0;
  /// Stamps left to the next rank after today's.
  int days = 0;
  DailyBonusRank currentRank{}, nextRank{};
  /// Text keys of the two ranks; for a scheduled card, the rank's own name.
  std::string currentRankName, nextRankName;
  /// Text key of the card's title: the name of its rank, for a scheduled card too.
  std::string titleKey;
  Sprite cardSprite;
  /// At the top of its ring, or on a card that does not rise: no line about the next rank.
  bool hideRemaining = false;
};

/// What today's stamp did.
struct StampOutcome {
  QorvReward reward;
  bool rankedUp = false;
  /// The gem-pack card's last cell: the pack is over.
  bool finished = false;
  /// Names of the rank left and the rank reached, as the notice says them.
  std::string oldRankName, newRankName;
};

/// Text key of a rank's card name.
std::string RankTitleKey(DailyBonusRank rank);

/// A new day by the local calendar.
bool IsNewDay(const DailyBonusData& data, DateTime today);

/// The cards due at `now`, in stamping order; each scheduled card once, with its id. Without the server's
/// time only the normal card is.
struct DueCard {
  Card card;
  int bonusId = -1;
};
std::vector<DueCard> CardsOfTheDay(const DailyBonusData& data, const DefineManager& defines,
                                   bool hasServerTime, DateTime now, bool ownsGemPack, int heldEventId);

bool IsSeasonActive(const DefineManager& defines, bool hasServerTime, DateTime now);

/// The card as shown, after repairing what a save may have wrong (a gem-pack card at `Normal`, or with no
/// laps to go). Creates a scheduled card's entries when it has none yet.
CardView Prepare(DueCard due, DailyBonusData& data, const DefineManager& defines, bool isSeasonActive);

/// Stamps the card's cell: the record moves on, and the reward is returned for the caller to grant. The
/// gem-pack card's end also takes the pack back.
StampOutcome Stamp(const CardView& view, DailyBonusData& data, ItemData& item, const DefineManager& defines,
                   DateTime receiveDate);

/// What a new day renews: the login count, the daily missions, the day's shop and packs.
void StartNewDay(SaveManager& save);

/// Every file that a stamp or a new day can touch, as it is before the stamp; they are saved as one. When the
/// disk refuses, the stamp is undone, to be stamped at the next visit.
SaveJournal::Snapshot BeforeStamp(SaveManager& save);

}  // namespace DailyBonusRules
