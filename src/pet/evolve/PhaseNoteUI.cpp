/*
 * Shows the pet driving along a road from the previous phase to the new one, past a sign for each
 * phase, with a gauge of the whole life above. OnCreated builds everything transparent; the camera
 * and the passenger are set next, and then Show fades in, drives, celebrates at Sotsugyo and fades
 * out. The car stays in place while SetProgress moves the scenery, so a single number drives the
 * whole picture. A skip sets one flag that all timed waits look at, so the rest of the note runs
 * through quickly.
 */
#include "pet/evolve/PhaseNoteUI.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/input/Taps.h"
#include "pet/character/Character.h"
#include "ui/CanvasOrder.h"
#include "ui/chara/CharaCardUI.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

namespace {

constexpr float FadeSeconds = 0.4f, DriveSeconds = 3;
// Progress 1 moves the road by one SignSpacing. SignX is where the sign of the phase just reached
// comes to stand, 480 to the right of the car.
constexpr float SignSpacing = 1500, SignX = 290, CarX = -190, RoadY = -380;
constexpr int LastPhase = ToInt(Phase::Sotsugyo);

Widget PhasePicture(int phase, float size) {
  // The pet's card gives a baby no picture of its own.
  if (phase == 0) return Icon("gift/4", size);
  return Icon({}, size).With([=](Node& node) { node.Add<PhaseUI>().UpdateUI(static_cast<Phase>(phase)); });
}

/// Repeats a picture sideways, far enough for the whole drive on the widest window.
Widget Scenery(Sprite tile, float y) {
  // The strip is centred on phase 0, so half its width lies ahead. With the road moved LastPhase
  // spacings to the left, 1.5 spacings, or 2250 units, still remain to the right of the centre.
  return Image(tile)
      .Width(2 * SignSpacing * (LastPhase + 1.5f))
      .At(Anchor::Center, 0, y)
      .Edit<UIImage>([](UIImage& image) {
        image.type = ImageType::Tiled;
        image.preserveAspect = false;
      });
}

Widget Sign(int phase) {
  const Widget board =
      Column({PhasePicture(phase, 170), Label(GetName(static_cast<Phase>(phase)), 52).Heavy().OneLine()})
          .Spacing(8)
          .Padding(24, 28)
          .Width(340)
          .Plated(Theme::Paper, Theme::Corner, Theme::Lip);
  return Box({Box().Size(44, 320).Plated(Theme::Peach, 14).At(Anchor::Bottom),
              board.At(Anchor::Bottom, 0, 260)})
      .At(Anchor::Center, SignX + SignSpacing * static_cast<float>(phase), 110);
}

/// The whole life at a glance.
Widget Overview(Handle<GaugeBar>& track) {
  constexpr float Width = 760;
  Widgets parts{Gauge().Size(Width, 44).Bind(track)};
  for (int phase = 0; phase <= LastPhase; ++phase) {
    parts.push_back(Box({PhasePicture(phase, 76)})
                        .Size(116, 116)
                        .Plated(Theme::Paper, Theme::Round)
                        .At(Anchor::Center, Width * (static_cast<float>(phase) / LastPhase - 0.5f)));
  }
  return Box(std::move(parts)).At(Anchor::Center, 0, 730);
}

ParticleSettings Exhaust() {
  return {.sprites = {"effect/puff"},
          .rate = 9,
          .loop = true,
          .lifetime = {0.5f, 0.8f},
          .speed = {260, 420},
          .direction = {160, 180},
          .size = {36, 60},
          .endScale = 2,
          .angle = {0, 360},
          .fadeOut = 0.7f};
}

}  // namespace

void PhaseNoteUI::ReadAhead() {
  for (const char* picture : {"life/road", "life/clouds", "life/hills", "life/car"})
    Renderer::ReadAhead(Sprite(picture));
}

void PhaseNoteUI::OnCreated() {
  // The canvas is added here so that SetScreenCamera finds it right after creation.
  node().Add<Canvas>(CanvasOrder::Menu + 10);
  Widgets roadside{Scenery("life/road", 0)};
  for (int phase = 0; phase <= LastPhase; ++phase) roadside.push_back(Sign(phase).Bind(_signs[phase]));

  Box({Sheet(Color::Hex(0xCDEBFA)).Blocking(),
       Icon("effect/glow", 1100).Tint(Theme::Paper).At(Anchor::Center, 240, 160),
       Scenery("life/clouds", 360).Bind(_clouds), Scenery("life/hills", RoadY + 290).Bind(_hills),
       Sheet(Color::Hex(0x9FDDB4)).With([](Node& lawn) {
         lawn.SetAnchors({0, 0}, {1, 0.5f});
         lawn.SetAnchoredPosition({0, RoadY + 100});
       }),
       Box(std::move(roadside)).At(Anchor::Center, 0, RoadY).Bind(_road), Car(), Overview(_track),
       Celebration(),
       Button("skip", Localize("skip"), Style::Quiet).At(Anchor::Center, 0, -700).Bind(_skipBtn)})
      .Fill()
      .Fading(0)
      .Bind(_fade)
      .Build(node());
}

// Only _carBody bounces, and the seat is part of it, so the passenger bounces too. Wheels, exhaust
// and shadow are outside it and keep their height.
Widget PhaseNoteUI::Car() {
  return Box({Box().Size(520, 44).Backed(Theme::Ink.WithAlpha(0.15f), Theme::Round),
              Box().Add<ParticleSystem>(Exhaust()).Bind(_exhaust).At(Anchor::Center, -270, 70),
              Box({Box().At(Anchor::Center, -40, 160).Bind(_seat),
                   Image("life/car").At(Anchor::Bottom, 0, 36)})
                  .Bind(_carBody),
              Image("life/wheel").At(Anchor::Center, -145, 50).Bind(_wheels[0]),
              Image("life/wheel").At(Anchor::Center, 150, 50).Bind(_wheels[1])})
      .At(Anchor::Center, CarX, RoadY - 50);
}

Widget PhaseNoteUI::Celebration() {
  return PrizeStage::Around(
             Label(Localize("phase_note_congrats"), 104).Outlined(Theme::Sun).OneLine().Size(980, 150), 420)
      .At(Anchor::Center, 0, 460)
      .Bind(_shuku)
      .Hidden();
}

void PhaseNoteUI::SetScreenCamera(Handle<Camera> camera) {
  node().Get<Canvas>()->SetCamera(camera);
}

void PhaseNoteUI::SetPassenger(std::shared_ptr<OneCharaData> record,
                               std::shared_ptr<TryingAccessoryInfo> outfit) {
  Character::CreateOnCanvas(std::move(record), std::move(outfit), *_seat, 1.15f, /*isCentered=*/false);
}

Routine<> PhaseNoteUI::Show(Phase next) {
  // A second call while the note is showing returns at once and leaves the first undisturbed.
  if (std::exchange(_isShowing, true)) co_return;
  // Held in a local so that it lasts until this routine ends.
  const auto open = Mgr::UI().Unlocked();
  _shuku->SetActive(false);
  // The starting position is set while the note is still transparent. The phase needs a
  // predecessor, from which the drive begins.
  SetProgress(static_cast<float>(ToInt(Prev(next))));
  tween().Fade(*_fade, 1, FadeSeconds);
  Mgr::Audio().PlaySound("effect/fadein");
  co_await WaitForSecondsOrSkip(FadeSeconds);

  co_await Drive(next);
  if (next == Phase::Sotsugyo) co_await Celebrate();

  _skipBtn->SetActive(false);
  Mgr::Audio().PlaySound("effect/fadeout");
  // After an early skip the fade-in may still be running and would work against the fade-out.
  Tweens::Kill(*_fade);
  co_await tween().Fade(*_fade, 0, FadeSeconds);
  _isShowing = false;
}

Routine<> PhaseNoteUI::Drive(Phase next) {
  Mgr::Audio().PlaySound("effect/car_moving");
  Mgr::Audio().PlaySound("effect/car_horn");
  _exhaust->Play();
  const auto from = static_cast<float>(ToInt(Prev(next))), to = static_cast<float>(ToInt(next));
  const Tween drive =
      tween().Value(from, to, DriveSeconds, [this](float at) { SetProgress(at); }).SetEase(Ease::InOutSine);
  co_await WaitForSecondsOrSkip(DriveSeconds);
  // After a skip the drive is still under way; completing it puts road, gauge and car at the new
  // phase before the sign there is bumped.
  drive.Complete();

  _exhaust->Stop();
  Mgr::Audio().PlaySound("effect/car_brake");
  tween().Punch(*_carBody, 0.06f, 0.5f);
  tween().Punch(*_signs.at(ToInt(next)), 0.15f, 0.6f);
  co_await WaitForSecondsOrSkip(0.8f);
}

Routine<> PhaseNoteUI::Celebrate() {
  _shuku->SetActive(true);
  // After a skip the sounds are left out, and the waits pass at once.
  if (!_skipPressed) Mgr::Audio().PlaySound("effect/fireworks");
  co_await WaitForSecondsOrSkip(0.4f);
  if (!_skipPressed) Mgr::Audio().PlaySound(AudioManager::cheerBig);
  co_await WaitForSecondsOrSkip(3);
}

Routine<> PhaseNoteUI::WaitForSecondsOrSkip(float seconds) {
  const double end = Time::now() + seconds;
  // The flag is never reset, so one skip ends this wait and all later ones; a new note starts with
  // a new component. The lambda may refer to the local end, which lives on in this coroutine while
  // it waits.
  co_await WaitUntil([&] { return _skipPressed || Time::now() >= end; });
}

void PhaseNoteUI::SetProgress(float progress) {
  const float distance = progress * SignSpacing;
  _road->SetAnchoredPosition({-distance, RoadY});
  // Things further away move less. At progress 2 the road has moved 3000, the hills 1050 and the
  // clouds 450.
  _hills->SetAnchoredPosition({-distance * 0.35f, _hills->anchoredPosition().y});
  _clouds->SetAnchoredPosition({-distance * 0.15f, _clouds->anchoredPosition().y});
  // The absolute sine keeps the body between 0 and 7 above its resting place, with one hop for
  // about every 220 units of road.
  _carBody->SetAnchoredPosition({0, 7 * std::abs(std::sin(distance / 70))});
  // One degree for each unit, a little over four turns from one sign to the next.
  for (const Handle<Node>& wheel : _wheels) wheel->SetAngle(-distance);
  _track->value = progress / LastPhase;
}

void PhaseNoteUI::OnSkipPressed() {
  _skipPressed = true;
  _skipBtn->SetActive(false);
}

void PhaseNoteUI::OnFrame() {
  // A touch that ends anywhere on the screen counts as a skip, not just one on the button.
  if (IsFirstTouch(TouchPhase::Ended)) OnSkipPressed();
}
