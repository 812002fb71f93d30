/*
 * Runs the fever state from entry to exit. OnEnter spends one fever from the stock, clears the
 * room, darkens it and starts the timers; OnUpdate then drops stars and handles taps until the end
 * timer fires and asks for the main state; OnExit brings back the interface, music and room. What
 * OnEnter and ClearRoom hide or lock has its counterpart in OnExit and RestoreInterface, so a
 * change to one side needs a matching change to the other.
 */
#include "flow/fever/FeverNight.h"

#include "activities/events/QorvEventManager.h"
#include "core/util/NodeExtensions.h"
#include "engine/draw/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "room/Room.h"
#include "room/RoomGeometry.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "room/world/QorvTap.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/widget/Decorations.h"

using namespace kit;
using namespace Decorations;

namespace {

constexpr float FeverSecs = 19, TitleSecs = 2, DuskSecs = 0.8f;
constexpr Color NightColor = Color::Hex(0x2C2160);

Widget NightSky() {
  const ParticleSettings twinkles{.sprites = {"effect/sparkle"},
                                  .colors = {Theme::Sun, Theme::Sky, Theme::White},
                                  .playOnEnable = true,
                                  .rate = 22,
                                  .loop = true,
                                  .area = {1500, 2200},
                                  .lifetime = {1, 2},
                                  .size = {14, 40},
                                  .fadeIn = 0.4f,
                                  .fadeOut = 0.5f};
  // The sheet has its own alpha of 0.7 and _night fades the whole box, so even at full night the
  // room shows through.
  const Widget dark = Sheet(NightColor).Edit<UIImage>([](UIImage& image) { image.SetAlpha(0.7f); });
  return Box({dark, Box().Add<ParticleSystem>(twinkles)}).Fill();
}

Widget TitleCard() {
  const Widget rays = Moving(Icon("effect/rays", 1000).Tint(Theme::Sun), {.rock = 30, .period = 8});
  const Widget words = Column({Label(Localize("fever_title"), 140).Heavy().Outlined(Theme::Sun).OneLine(),
                               Label(Localize("fever_hint"), 54).Heavy().Outlined()});
  return Box({rays, Figure("05_comet", 1.2f).At(Anchor::Center, 0, 40),
              words.Spacing(0).Width(960).At(Anchor::Center, 0, -100)});
}

}  // namespace

void FeverNight::OnCreated() {
  // The night lies over walls and floor, but behind the stars and whatever else stands in the room.
  Node& sky = node().AddChild("night");
  sky.Add<Canvas>().SetSorting(SortingLayer::Object, RoomGeometry::ObjectOrder - 1);
  // Built fully faded out, as the title is built at scale 0, so neither is seen until OnEnter
  // animates them.
  NightSky().Fading(0).Bind(_night).Build(sky);
  Node& front = node().AddChild("feverTitle");
  front.Add<Canvas>(CanvasOrder::State);
  _title = TitleCard().At(Anchor::Center, 0, 120).Scaled(0).Build(front);
  _createBounds = Bounds2D::OnFloor(node(), "starArea", {0, 4, 0}, {10, 9});
}

/// A restart in the middle must not leave the music locked.
void FeverNight::OnDestroyed() {
  // The managers may already be gone when the scene is torn down.
  if (Mgr::Exists()) Mgr::Audio().Unlock(_audioLock);
}

Routine<> FeverNight::OnEnter() {
  main().draggableCamera->touchEnabled = true;
  Mgr::Save().inplay().ConsumeFeverStock();
  // Saved at once, so that leaving the game in the middle of a fever does not give the spent stock
  // back.
  Mgr::Save().Save(SaveFile::InPlay);
  if (Mgr::Event().isAnyEventHeldAndHasMission()) ++Mgr::Save().play().mission.event_NumberOfFeverTime;
  qorvTap->Setup(main(), /*heartTap=*/true, /*worldObjTap=*/false, /*charaTap=*/false);
  ClearRoom();
  SetNextGenTime();
  // Starts before the title's wait, so those two seconds count towards the nineteen and about
  // seventeen are left afterwards.
  _end.SetSeconds(FeverSecs);
  tween().Fade(*_night, 1, DuskSecs);
  Mgr::Audio().PlayMusic(AudioManager::feverMusic, /*loop=*/false);
  // Taken only after the fever music has started; OnExit likewise unlocks before it plays the
  // phase music.
  _audioLock = Mgr::Audio().LockAudio();
  PlayTitle();
  co_await WaitSeconds(TitleSecs);
}

void FeverNight::ClearRoom() {
  main().heartGenerator->HideHearts();
  // The stars start above the ceiling.
  main().room->background->ceil->node().SetActive(false);
  main().ClearForMinigame();
  ui().charaCard->Hide();
}

void FeverNight::PlayTitle() {
  tween()
      .Sequence()
      .Append(tween().Scale(*_title, 1, 0.45f).SetEase(Ease::OutBack))
      .AppendInterval(TitleSecs - 0.6f)
      .Append(tween().Scale(*_title, 0, 0.3f).SetEase(Ease::InBack))
      .OnComplete([this] { _title->SetActive(false); });
}

void FeverNight::OnUpdate() {
  if (_nextStar.isFired()) {
    main().heartGenerator->CreateStar(GetCreatePosition());
    // Each star arms the timer for the next, 0.08 to 0.2 seconds later, so nineteen seconds bring
    // at most about 237 stars.
    SetNextGenTime();
  }
  // Returns at once, so no tap is handled in the frame that ends the fever.
  if (_end.isFired()) return stateManager().ChangeState(StateType::Main);
  qorvTap->ProcessTap();
  // The spawn area follows the camera sideways, so stars keep falling in view when the player
  // pans.
  SetWorldX(_createBounds->node(), main().mainCam->node().position().x);
}

Vec3 FeverNight::GetCreatePosition() const {
  // Adds 12.3 to 12.5 to the height of a random point in the area.
  return _createBounds->RandomVector() + Vec3(0, Random::Range(11.3f, 11.5f) + 1, 0);
}

Routine<> FeverNight::OnExit(StateType /*next*/) {
  RestoreInterface();
  Mgr::Audio().Unlock(_audioLock);
  Mgr::Audio().PlayCurrentPhaseMusic();
  tween().Fade(*_night, 0, DuskSecs);
  // Longer than the 0.8 seconds of the fade, so hearts, coins and ceiling return only when the
  // night has gone.
  co_await WaitSeconds(1);
  main().heartGenerator->ShowHearts();
  main().coinGenerator->Show();
  main().room->background->ceil->node().SetActive(true);
}

void FeverNight::RestoreInterface() {
  ui().topButton->Show();
  ui().eventButtonArea->ShowAll();
  ui().charaCard->Show();
  menuUI().bottomMenuUI->Show();
  // With another fever in stock, the gauge and its effect stay as they are; they are reset only
  // when none is left.
  if (Mgr::Save().inplay().feverStock > 0) return;
  ui().header->feverGuage->ResetUI();
  main().uiVfx->StopFeverEffect();
}
