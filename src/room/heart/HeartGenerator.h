#pragma once

#include "core/util/Timer.h"
#include "room/Bounds2D.h"
#include "room/heart/Heart.h"

class InPlayData;
struct PlayData;

/// Lets hearts appear: quickly while there is stamina, slowly without, and fastest under the speed boost.
class HeartGenerator : public Component {
public:
  /// Mean seconds between hearts.
  float fastTimePerHeart = 0.75f, timePerHeartStamina = 1.5f, timePerHeartNoStamina = 6;
  float probabilityOfGold = 0.002f, probabilityOfBig = 0.2f, probabilityOfCounting = 0.2f;
  int maxHeartSize = 10;

  Handle<ElemObjectPool> smallHeartPool, bigHeartPool, countHeartPool, goldHeartPool, feverStartPool;
  Handle<Bounds2D> defaultCreateBounds;
  /// Those that wait for a tap.
  std::vector<Handle<Heart>> hearts;

  /// To be polled every few frames.
  void OnUpdate(const PlayData& play, InPlayData& inplay);
  /// Picks a kind, and lists the heart.
  void CreateHeart(bool forceGold);
  /// Does not list it. Empty when that kind's pool is used up, which small hearts never are.
  Handle<Heart> CreateHeart(HeartType type);
  Handle<Heart> CreateStar(Vec3 position);
  void OnHeartTap(Heart& heart) { std::erase(hearts, Handle<Heart>(heart)); }

  /// Hidden, it makes none.
  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }
  bool isShowing() const { return node().isActive(); }
  void ShowHearts() { SetHeartsActive(true); }
  void HideHearts() { SetHeartsActive(false); }
  void ShowStars() { feverStartPool->node().SetActive(true); }
  void HideStars() { feverStartPool->node().SetActive(false); }

  /// Empty for stars.
  Handle<ElemObjectPool> GetPool(HeartType type) const;
  Handle<Heart> GetOldestHeart(HeartType type) const;
  float GetNextGenTime(bool isFast, bool isStaminaLeft) const;

  void OnCreated() override;

private:
  HeartType ChooseType(bool forceGold);
  bool DrawGold() const;
  bool TakeStockedGold();
  Handle<Heart> Spawn(ElemObjectPool& pool, bool isForced);
  void SetHeartsActive(bool isActive);

  Timer _timer;
  bool _firstFastHeart = false;
  /// When the gold heart that a boost owes is due.
  std::optional<double> _goldHeartTime;
};
