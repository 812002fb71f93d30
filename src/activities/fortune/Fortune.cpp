/*
 * Turns the rows of a fortune set into a weighted lottery and holds the rules around it. A set is
 * built once from the tables; after that, each candidate check compares its prizes with what the
 * player holds, rebuilds the sampler and refreshes the displayed figures. A draw picks a rarity
 * first and then a prize within it, unless the count of draws has earned a sure ultra-rare.
 * Checking must come before sampling, and again after every grant, because the draw itself grants
 * nothing and does not update the candidates.
 */
#include "activities/fortune/Fortune.h"

#include <algorithm>
#include <stdexcept>

#include "core/defines/DefineManager.h"
#include "core/save/data/CachedData.h"
#include "core/save/data/FlagData.h"
#include "core/save/data/ItemData.h"
#include "engine/base/Random.h"

// Throws for an id the table lacks, which is why CurrentFortunes looks the id up before building.
// The set cannot be drawn from yet, since the sampler stays empty until CheckCandidates runs.
Fortune::Fortune(int fortuneSetId, const FortuneDefines& defines, std::optional<FortuneHoldInfo> hold)
    : holdInfo(std::move(hold)) {
  const FortuneInfo* row = defines.fortuneTable.Find(fortuneSetId);
  if (!row) throw std::out_of_range(fmt::format("no fortune set {}", fortuneSetId));
  info = *row;
  for (const FortuneContent* content :
       defines.fortuneContentTable.WhereEqual(&FortuneContent::fortuneSetId, fortuneSetId)) {
    // Rows without a rarity are dropped here, so every entry in `contents` also has its index in
    // one of the rarity lists.
    if (content->rarityType == Rarity::None) continue;
    // The size before the push is the index the row is about to get, so this line must stay ahead
    // of the push_back.
    rarity2contents[ToInt(content->rarityType)].push_back(static_cast<int>(contents.size()));
    contents.push_back({*content});
  }
  // A rarity's share grows with its number of prizes. Weight 2 with 3 prizes gives 6, and out of a
  // total of 60 that is 10%. A total of 0 gives 0 throughout instead of dividing by zero.
  float total = 0;
  for (int r = 0; r < RarityCount; ++r) {
    calculatedWeightForRarity[r] =
        WeightOf(static_cast<Rarity>(r)) * static_cast<float>(rarity2contents[r].size());
    total += calculatedWeightForRarity[r];
  }
  for (int r = 0; r < RarityCount; ++r)
    probabilityOfRarityAppearing[r] = total > 0 ? calculatedWeightForRarity[r] / total * 100 : 0;
}

// A rarity beyond the end of the weight list, or one with a negative weight, counts as 0.
float Fortune::WeightOf(Rarity rarity) const {
  const auto r = static_cast<size_t>(ToInt(rarity));
  return r < info.weights.size() ? std::max(info.weights[r], 0.0f) : 0;
}

// Old candidates are cleared first, so the check can be repeated on the same set as often as
// needed.
void Fortune::CheckCandidates(const FortuneHoldings& holdings) {
  for (auto& candidates : rarity2candidates) candidates.clear();
  for (int i = 0; i < std::ssize(contents); ++i) {
    if (!IsPossessed(contents[i], holdings)) rarity2candidates[ToInt(contents[i].rarityType)].push_back(i);
  }
  // The sampler weighs what is still to be won, so a rarity with no candidates enters with weight
  // 0. When nothing is left every weight is 0, so callers ask IsAllPossessed before they draw.
  std::vector<float> weights(RarityCount);
  for (int r = 0; r < RarityCount; ++r)
    weights[r] = WeightOf(static_cast<Rarity>(r)) * static_cast<float>(rarity2candidates[r].size());
  _raritySampler.emplace(std::move(weights));
  _raritySampler->Setup();
  for (int r = 0; r < RarityCount; ++r) {
    // A rarity that stands at 10% with 2 prizes left gives each of them 5%.
    const auto left = static_cast<float>(rarity2candidates[r].size());
    // With every prize of the rarity won, none of them can come, so each shows 0.
    const float each = left > 0 ? probabilityOfRarityAppearing[r] / left : 0;
    for (const int i : rarity2contents[r]) {
      FortunePrize& content = contents[i];
      content.rewardSprite = Defines().GetSprite(content.rewardType, content.rewardId);
      content.probability = each;
      content.probText = FortuneRules::ProbabilityText(each);
    }
  }
}

// Reads the result of the last CheckCandidates. Before the first check the lists are empty, so it
// answers true.
bool Fortune::IsAllPossessed() const {
  return std::ranges::all_of(rarity2candidates, [](const auto& candidates) { return candidates.empty(); });
}

// Decides what leaves the pool. Types that fall to the default, which can be won repeatedly,
// always stay in it, so a set holding one of them never runs out.
bool Fortune::IsPossessed(const FortuneContent& content, const FortuneHoldings& holdings) {
  switch (content.rewardType) {
    case RewardType::Vorla:
    case RewardType::HookVorla:
      return holdings.flags.IsVorlaUnlock(content.rewardId);
    case RewardType::Furniture:
    case RewardType::FurnitureWithoutBuf: {
      if (holdings.flags.IsFurnitureUnlock(content.rewardId)) return true;
      // Wallpaper also counts as owned when at least one piece is in stock, even without the
      // unlock flag. Other furniture is judged by the flag alone.
      const FurnitureInfo* furniture = holdings.furniture.GetInfo(content.rewardId);
      return furniture && furniture->isWallPaper() &&
             holdings.item.sizeOfFurniture.Get(content.rewardId) != 0;
    }
    case RewardType::ProfileIcon:
      return holdings.flags.IsProfileIconUnlock(content.rewardId);
    case RewardType::EventTicket:
      // Outside an event the ticket is treated as owned, which keeps it from being drawn.
      return !holdings.isEventHeld;
    default:
      return false;
  }
}

Rarity Fortune::SampleRarity() const {
  if (!_raritySampler) throw std::logic_error("the candidates were never checked");
  return static_cast<Rarity>(_raritySampler->SelectOne());
}

// Returns a reference into `contents`, not a copy, so that Sample can write the event's id into
// the prize.
FortunePrize& Fortune::SampleRewardAt(Rarity rarity) {
  return contents[Random::Pick(rarity2candidates.at(ToInt(rarity)))];
}

// Asks the holdings directly instead of using the candidate lists. The pointer leads into
// `contents`.
FortunePrize* Fortune::ChooseNewUltraRareContent(const FortuneHoldings& holdings) {
  std::vector<int> unowned;
  for (const int i : rarity2contents[ToInt(Rarity::UltraRare)]) {
    if (!IsPossessed(contents[i], holdings)) unowned.push_back(i);
  }
  return unowned.empty() ? nullptr : &contents[Random::Pick(unowned)];
}

namespace FortuneRules {

std::vector<std::shared_ptr<Fortune>> CurrentFortunes(const FortuneDefines& defines, DateTime now, int rank,
                                                      const FortuneHoldings& holdings) {
  std::vector<std::shared_ptr<Fortune>> fortunes;
  for (const FortuneHoldInfo& hold : defines.fortuneHoldInfoTable) {
    if (!hold.IsHeldAt(now)) continue;
    // Ranks up to 2 see only the standard set.
    if (hold.fortuneSetId != FortuneInfo::StandardSetId && rank <= 2) continue;
    // An event's set comes back with its event, whichever year that is.
    if (hold.eventId > 0 && (!holdings.isEventHeld || hold.eventId != holdings.currentEventId)) continue;
    // A schedule that names a set this version lacks offers nothing for it.
    if (!defines.fortuneTable.Find(hold.fortuneSetId)) continue;
    auto fortune = std::make_shared<Fortune>(hold.fortuneSetId, defines, hold);
    // Makes the sampler ready, so every set in the returned list can be drawn from at once.
    fortune->CheckCandidates(holdings);
    fortunes.push_back(std::move(fortune));
  }
  return fortunes;
}

FortuneSampleResult Sample(Fortune& fortune, const FortuneDefines& defines, CachedData& cached,
                           const FortuneHoldings& holdings) {
  const int id = fortune.id();
  if (fortune.HasPrizesOf(Rarity::UltraRare)) {
    // The count goes up before it is tested, so the draw under way is included: with 10 guaranteed
    // times and 9 counted so far, this draw makes it 10 and is the sure one.
    cached.CountDrawTimesForUltraRare(id);
    const int times = fortune.info.guaranteedTimes;
    if (times != -1 && cached.GetDrawTimesForUltraRare(id) >= times) {
      // With no ultra-rare left to give, the draw goes on as an ordinary one below.
      if (const FortuneContent* sure = fortune.ChooseNewUltraRareContent(holdings)) {
        cached.OnDrawGuaranteeUltraRare(id);
        return {defines.SampleFortuneRarityAt(sure->rarityType), *sure, sure->ToReward()};
      }
    }
  }
  const Rarity rarity = fortune.SampleRarity();
  FortunePrize& content = fortune.SampleRewardAt(rarity);
  if (content.rewardType == RewardType::Vorla || content.rewardType == RewardType::HookVorla)
    cached.OnDrawVorla(id);
  // The set keeps the event's own ticket from now on, so its lists show that ticket.
  if (content.rewardType == RewardType::EventTicket && content.rewardId == -1)
    content.rewardId = holdings.currentEventId;
  return {defines.SampleFortuneRarityAt(rarity), content, content.ToReward()};
}

std::string ProbabilityText(float percent) {
  return fmt::format("{:.1f}%", percent);
}

std::optional<int> GuaranteeRemaining(const Fortune& fortune, const CachedData& cached) {
  const int times = fortune.info.guaranteedTimes;
  // -1 stands for no guarantee. The candidate list must be up to date, since an empty one also
  // gives no number.
  if (times == -1 || fortune.rarity2candidates[ToInt(Rarity::UltraRare)].empty()) return std::nullopt;
  const int drawn = cached.fortuneNoneGuaranteeUltraRareTimes.Get(fortune.id(), 0);
  // With 10 guaranteed times and 7 drawn, 3 remain; a count past the limit shows 0.
  return std::max(times - drawn, 0);
}

// Relies on the enum's values rising with rarity. No results, or only bonus ones, give Normal.
Rarity GetMaxRarity(const std::vector<FortuneSampleResult>& results) {
  Rarity best = Rarity::Normal;
  for (const FortuneSampleResult& result : results) {
    if (!result.isBonus) best = std::max(best, result.rarity());
  }
  return best;
}

bool IsNewItem(const FortuneContent& content, const FortuneHoldings& holdings, bool wasUnlockedBefore) {
  switch (content.rewardType) {
    case RewardType::Vorla:
    case RewardType::ProfileIcon:
    case RewardType::HookVorla:
      // Prizes of these types leave the candidates once owned, so one that was drawn had to be
      // new.
      return true;
    case RewardType::Furniture:
    case RewardType::FurnitureWithoutBuf:
      // The grant is already in the stock, so 1 means this is the only piece. Two of the same
      // piece in one line-up make the stock at least 2, and neither counts as new.
      return holdings.item.sizeOfFurniture.Get(content.rewardId) == 1;
    case RewardType::FurnitureUnlock:
      return !wasUnlockedBefore;
    default:
      return false;
  }
}

DateTime NextAdReuseTime(DateTime now) {
  const DateTime today = now.date();
  const int hour = now.hour();
  // 07:59 gives 08:00 today, 08:00 gives 20:00 today, and 20:00 gives 08:00 tomorrow.
  if (hour < 8) return today.AddHours(8);
  if (hour < 20) return today.AddHours(20);
  // On the calendar's last evening there is no tomorrow to wait for.
  const TimeSpan toTomorrow = TimeSpan::FromHours(24 + 8);
  // Compares the room left before the maximum instead of adding first, so the sum is never formed
  // when it would pass the end.
  return DateTime::Max() - today < toTomorrow ? DateTime::Max() : today + toTomorrow;
}

int CircularIndex(int i, int size) {
  if (size <= 0) return 0;
  // Shifting by one before the remainder makes negative indexes wrap evenly. With size 5, -1 gives
  // 4, -5 gives 0 and -6 gives 4 again.
  if (i < 0) return size + ((i + 1) % size) - 1;
  return i % size;
}

}  // namespace FortuneRules
