/*
 * Defines how the kinds of heart look and what a tap on them sets off. Small and gold hearts fly
 * to the header themselves, whereas big and counting hearts stay behind and send out small ones
 * through Burst. Those small hearts carry the feeding points, and the source goes straight back to
 * its pool once it is spent.
 */
#include "room/heart/HeartKinds.h"

#include "core/save/SaveManager.h"
#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "room/heart/HeartGenerator.h"
#include "room/heart/HeartGetFlow.h"
#include "room/world/Effect.h"

namespace {

/// Sends small hearts leaping out of `source` and on to the gauge.
void Burst(Main& main, const Heart& source, int count) {
  for (int i = 0; i < count; ++i) {
    // Small hearts are rented by force, so the result is used unchecked. This overload does not
    // list them, so a burst takes no room from the generator's limit.
    const Handle<Heart> small = source.heartGenerator->CreateHeart(HeartType::Small);
    // Setup has just made it tappable; a tap in flight would send it off a second time.
    small->canTap = false;
    // Must precede the flight, because Lift converts this room position to the interface.
    small->node().SetPosition(source.node().position());
    const int guage = Mgr::Save().play().passive.qorvGuagePerTapWithCap();
    main.heartGetFlow->OnBigHeartTap(*small, guage, [small] { small->Hide(); });
    // Comes after the tap call, whose Pop would otherwise replace this fade and show the heart at
    // full strength at once.
    small->PlayFadeIn(0.3f);
  }
}

ParticleSettings Twinkle() {
  return {.sprites = {"effect/sparkle"},
          .colors = {Theme::Sun, Theme::White},
          .playOnEnable = true,
          .rate = 10,
          .loop = true,
          .area = {1.8f, 1.8f},
          .lifetime = {0.5f, 0.9f},
          .speed = {0.1f, 0.5f},
          .size = {0.35f, 0.7f},
          .endScale = 0.3f,
          .fadeIn = 0.3f};
}

}  // namespace

void SmallHeart::OnCreated() {
  BuildBody(HeartType::Small, "room/heart_small", 0.75f);
}

bool SmallHeart::OnTapped(Main& main) {
  Take(AudioManager::heartSmall, 1);
  // Played before the flight begins, while the position is still one in the room.
  main.effect->PlaySmallHeartEffect(node().position());
  FlyToGuage(main, [this] { Hide(); }, Random::Range(1.2f, 1.8f));
  return true;
}

void BigHeart::OnCreated() {
  BuildBody(HeartType::Big, "room/heart_big", 1.05f);
}

bool BigHeart::OnTapped(Main& main) {
  Take(AudioManager::heartBig, 0.5f);
  main.effect->PlayHeartEffect(node().position());
  // Burst reads this heart's position and generator, so Return has to wait. The yield is five
  // small hearts, each worth one tap.
  Burst(main, *this, 5);
  Return();
  return true;
}

void GoldHeart::OnCreated() {
  BuildBody(HeartType::Gold, "room/heart_gold", 0.95f);
  _twinkle = body->AddChild("twinkle").Add<ParticleSystem>(Twinkle());
}

bool GoldHeart::OnTapped(Main& main) {
  Take(AudioManager::heartBig, 0.5f);
  main.heartGetFlow->OnGoldTap(*this, [this] { OnMoveEnd(); });
  return true;
}

// Runs on arrival; both the fade and the last sparkles fall into the linger before the heart goes
// home.
void GoldHeart::OnMoveEnd() {
  PlayFadeOut(0.2f);
  _twinkle->Stop();
}

void CountingHeart::OnCreated() {
  BuildBody(HeartType::Count, "room/heart_count", 1);
  Node& canvas = sprite->node().AddChild("numberCanvas");
  canvas.Add<Canvas>(Canvas::Mode::World).SetSorting(SortingLayer::UI, 0);
  kit::Label("", 64)
      .Heavy()
      .Outlined()
      .Size(140, 100)
      .At(kit::Anchor::Center, 0, 6)
      .Bind(_numberText)
      .Build(canvas);
}

void CountingHeart::SetStartNumber(int number) {
  _count = number;
  _numberText->SetText(std::to_string(number));
}

bool CountingHeart::OnTapped(Main& main) {
  if (main.stateManager->currentStateType() == StateType::QorvSelect) {
    // Set before the routine starts, as the heart stays in the room while it counts down and must
    // not be started twice.
    canTap = false;
    StartRoutine(RunDown(main));
  } else if (_count > 1) {
    // The heart stays listed and tappable until Finish. Starting at 5, four taps release one small
    // heart each and the fifth releases three, seven in all.
    TapOne(main);
  } else {
    Finish(main);
  }
  return true;
}

Routine<> CountingHeart::RunDown(Handle<Main> main) {
  // Stops at 1, since Finish stands for the last count, just as with single taps.
  while (_count > 1) {
    TapOne(*main);
    co_await WaitSeconds(0.032f);
  }
  Finish(*main);
}

void CountingHeart::TapOne(Main& main) {
  Mgr::Audio().PlaySound(AudioManager::heartTap, 0.5f);
  Pop();
  Burst(main, *this, 1);
  SetStartNumber(_count - 1);
}

void CountingHeart::Finish(Main& main) {
  Take(AudioManager::heartBig, 0.5f);
  main.effect->PlayHeartEffect(node().position());
  Burst(main, *this, 3);
  Return();
}
