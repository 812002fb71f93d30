/*
 * The whole party is laid out invisible, and StartFlow then reveals it in timed steps: the scene,
 * the greeting, an endless loop of fireworks and at last the hint to tap. One released tap fades
 * everything out and closes the popup. The handles bound in OnCreated are what StartFlow and
 * LetOffFirework work on.
 */
#include "online/birthday/BirthdayCongratsPopup.h"

#include "engine/base/Random.h"
#include "flow/Mgr.h"
#include "flow/input/Taps.h"
#include "ui/widget/Decorations.h"
#include "ui/widget/PrizeStage.h"

void BirthdayCongratsPopup::OnCreated() {
  using namespace kit;
  settings = NothingPopupAnim;
  settings.blackAlpha = 0.75f;
  allowBackgroundClose = false;
  // The third argument of Figure follows x: -330 gives about -0.37 and 330 gives 0.37, so the
  // outer two guests mirror each other.
  const auto guest = [](const char* key, float x, float y) {
    return Decorations::Figure(key, 1.5f, x / 900).At(Anchor::Center, x, y);
  };
  const Widget greeting =
      Label(Localize("birthday_congrats"), 110).Outlined(Theme::Sun).Width(960).At(Anchor::Center, 0, 520);
  const Widget hint = Row({Label(Localize("birthday_tap"), Theme::ButtonText).Heavy()})
                          .Padding(48, 24)
                          .Plated(Theme::Paper, Theme::Round)
                          // Between the greeting and the cake: lower down, the room's menus show through.
                          .At(Anchor::Center, 0, 320);
  Box({Box().Add<ParticleSystem>(PrizeStage::Confetti()).Bind(_fireworks),
       PrizeStage::Teasing(Icon("gift/25", 380), 600).Width(900).At(Anchor::Center, 0, 60),
       guest("02_LD", -330, -400), guest("02_M", 0, -480), guest("02_YC", 330, -400),
       greeting.Fading(0).Bind(_happyBirthday), hint.Hidden().Bind(_tapEffect)})
      .Named("birthdayParty")
      .Fill()
      .Blocking()
      .Add<UIButton>()
      .Fading(0)
      .Bind(_whole)
      .Become(node());
}

void BirthdayCongratsPopup::LetOffFirework() {
  // One particle system serves every burst, so it is moved before it emits.
  _fireworks->node().SetAnchoredPosition({Random::Range(-420.0f, 420.0f), Random::Range(100.0f, 700.0f)});
  _fireworks->Emit(24);
  Mgr::Audio().PlaySound("effect/fireworks");
}

Routine<> BirthdayCongratsPopup::StartFlow() {
  // The popup may still be queued, and the timings below must count from its opening.
  co_await WaitUntil([this] { return isOpen(); });
  tween().Fade(*_whole, 1, 0.8f);
  co_await WaitSeconds(0.2f);
  Mgr::Audio().PlaySound(AudioManager::cheerBig);
  // With the 0.2 before it this makes 0.8 seconds, the length of the fade, so the greeting starts
  // on a fully visible scene.
  co_await WaitSeconds(0.6f);
  Mgr::Audio().PlaySound("effect/showRank");
  tween().Fade(*_happyBirthday, 1, 0.5f);
  co_await WaitSeconds(1);
  // Not awaited, because a loop without end would never let the flow go on.
  tween()
      .Sequence()
      .AppendCallback([this] { LetOffFirework(); })
      .AppendInterval(0.7f)
      .SetLoops(Tween::Forever);
  co_await WaitSeconds(2);
  _tapEffect->SetActive(true);
  co_await WaitForTap(TouchPhase::Ended);
  co_await tween().Fade(*_whole, 0, 0.5f);
  Close();
}
