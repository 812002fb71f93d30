/*
 * Decides when a heart appears, which kind it is and where it starts. OnUpdate runs a timer whose
 * length depends on boost and stamina, and on firing it chooses a kind, rents from that kind's
 * pool and lists the heart. The list holds hearts waiting for a tap, stars included, and its
 * length limits further spawning. Gold can come from luck, from a boost's debt or from the caller.
 */
#include "room/heart/HeartGenerator.h"

#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/fever/FeverStar.h"
#include "room/heart/HeartKinds.h"
#include "room/heart/TutorialGold.h"

namespace {

constexpr int NewcomerRank = 1;
constexpr float GoldBoostFactor = 10;

int BoostSecondsLeft(ModeType mode) {
  return Mgr::Save().item().GetLeftOfBufSecs(mode);
}

}  // namespace

void HeartGenerator::OnCreated() {
  defaultCreateBounds = Bounds2D::OnFloor(node(), "heartArea", {0, 0, 0}, {10, 10});
  smallHeartPool = ElemObjectPool::Of<SmallHeart>(node(), "heart", 80);
  bigHeartPool = ElemObjectPool::Of<BigHeart>(node(), "bigHeart", 12);
  countHeartPool = ElemObjectPool::Of<CountingHeart>(node(), "countHeart", 12);
  goldHeartPool = ElemObjectPool::Of<GoldHeart>(node(), "goldHeart", 10);
  feverStartPool = ElemObjectPool::Of<FeverStar>(node(), "star", 60);
}

void HeartGenerator::OnUpdate(const PlayData& play, InPlayData& inplay) {
  // At the limit nothing below runs, so a boost that begins meanwhile is still noticed, and fires
  // the timer, once there is room.
  if (!node().isActiveInHierarchy() || std::ssize(hearts) >= maxHeartSize) return;
  const bool isFast = BoostSecondsLeft(ModeType::SpeedUp) >= 1;
  // True just on the poll where the boost begins: the wait chosen at the slower pace is cut short.
  if (!std::exchange(_firstFastHeart, isFast) && isFast) _timer.Fire();
  if (_timer.isEnabled) {
    if (!_timer.isFired()) return;
    CreateHeart(false);
    // Boosted hearts and those of a newcomer cost no stamina.
    if (!isFast && play.rankData.qorvRank != NewcomerRank) inplay.ConsumeOneHeart();
  }
  _timer.SetSeconds(GetNextGenTime(isFast, inplay.heartStamina > 0));
}

// The wait varies by 30 percent either way: 0.525 to 0.975 seconds boosted, 1.05 to 1.95 with
// stamina, 4.2 to 7.8 without.
float HeartGenerator::GetNextGenTime(bool isFast, bool isStaminaLeft) const {
  const float mean = isFast ? fastTimePerHeart : isStaminaLeft ? timePerHeartStamina : timePerHeartNoStamina;
  return mean * Random::Range(0.7f, 1.3f);
}

void HeartGenerator::CreateHeart(bool forceGold) {
  if (const Handle<Heart> heart = CreateHeart(ChooseType(forceGold))) hearts.push_back(heart);
}

HeartType HeartGenerator::ChooseType(bool forceGold) {
  // Luck is drawn before the test and the stock is asked first in it, so neither is skipped by
  // short-circuiting. If both succeed, one gold heart answers for both. Without gold, the default
  // odds are 0.2 big, 0.8 * 0.2 = 0.16 counting and 0.64 small.
  const bool isLucky = DrawGold();
  if (TakeStockedGold() || isLucky || forceGold) return HeartType::Gold;
  if (Random::Value() < probabilityOfBig) return HeartType::Big;
  return Random::Value() < probabilityOfCounting ? HeartType::Count : HeartType::Small;
}

bool HeartGenerator::DrawGold() const {
  SaveManager& save = Mgr::Save();
  // Past the newcomer rank the default chance is 0.002, or 0.02 under the gold boost. Newcomers go
  // by the tutorial's rule instead, and a success there is saved at once.
  if (save.play().rankData.qorvRank != NewcomerRank)
    return Random::Value() <
           probabilityOfGold * (BoostSecondsLeft(ModeType::GoldUp) >= 1 ? GoldBoostFactor : 1);
  const auto pet = save.chara().mainCharaData();
  if (!pet || !TakeTutorialGold(save.flag(), pet->phaseType(), Random::Value())) return false;
  save.Save(SaveFile::Flag);
  return true;
}

/// Each gold boost owes one gold heart, at some moment in the first half of its time.
bool HeartGenerator::TakeStockedGold() {
  int& stock = Mgr::Save().item().numberOfGoldStock;
  // The moment is drawn once and kept until it has passed. With 600 seconds left, it falls within
  // the next 300.
  if (stock > 0 && !_goldHeartTime)
    _goldHeartTime = Time::now() + Random::Range(0, BoostSecondsLeft(ModeType::GoldUp) / 2);
  if (!_goldHeartTime || Time::now() <= *_goldHeartTime) return false;
  _goldHeartTime.reset();
  --stock;
  Mgr::Save().Save(SaveFile::Item);
  return true;
}

Handle<Heart> HeartGenerator::CreateHeart(HeartType type) {
  // The type must have a pool in GetPool, which rules out FeverStar; stars come from CreateStar.
  const Handle<Heart> heart = Spawn(*GetPool(type), type == HeartType::Small);
  if (!heart) return {};
  // Starts 2.3 to 3.5 above the point picked in the area.
  heart->node().SetPosition(defaultCreateBounds->RandomVector() + Vec3(0, Random::Range(1.3f, 2.5f) + 1, 0));
  if (const auto counting = heart.As<CountingHeart>()) counting->SetStartNumber(Random::Range(3, 11));
  return heart;
}

Handle<Heart> HeartGenerator::CreateStar(Vec3 position) {
  const Handle<Heart> star = Spawn(*feverStartPool, false);
  if (!star) return {};
  star->node().SetPosition(position);
  return hearts.emplace_back(star);
}

Handle<Heart> HeartGenerator::Spawn(ElemObjectPool& pool, bool isForced) {
  const Handle<Heart> heart = pool.Rent(isForced).As<Heart>();
  if (heart) heart->heartGenerator = this;
  return heart;
}

void HeartGenerator::SetHeartsActive(bool isActive) {
  for (const auto& pool : {smallHeartPool, bigHeartPool, countHeartPool, goldHeartPool})
    pool->node().SetActive(isActive);
}

Handle<ElemObjectPool> HeartGenerator::GetPool(HeartType type) const {
  switch (type) {
    case HeartType::Small:
      return smallHeartPool;
    case HeartType::Big:
      return bigHeartPool;
    case HeartType::Gold:
      return goldHeartPool;
    case HeartType::Count:
      return countHeartPool;
    default:
      return {};
  }
}

Handle<Heart> HeartGenerator::GetOldestHeart(HeartType type) const {
  const Handle<ElemObjectPool> pool = GetPool(type);
  if (!pool) return {};
  // Goes by child order. Hearts in flight hang under HeartGetFlow and so are not found here, and
  // canTap rules out those that have been returned.
  for (const Node& child : pool->node().children()) {
    if (const Handle<Heart> heart = child.Get<Heart>(); heart && heart->canTap) return heart;
  }
  return {};
}
