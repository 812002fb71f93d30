/*
 * Carries tapped hearts from the room to the header and pays out what they fill. Lift moves a
 * heart into interface space and gives it a fresh sequence; the tap methods then append the
 * flight, the arrival callbacks and a short linger, after which SendHome returns it to its pool.
 * Feeding hearts add to the gauge on arrival, and a full gauge is turned into stocked items by
 * StockVorlas. Gold hearts are booked in the save before they fly, so their routine mostly handles
 * display. Two animation flags keep the gauge shows from overlapping themselves.
 */
#include "room/heart/HeartGetFlow.h"

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "engine/draw/SortingGroup.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/rank/LevelManager.h"
#include "room/heart/HeartKinds.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/widget/NumberUpPool.h"

namespace {

constexpr int FeverSlots = FeverHeartGuage::HeartCount;
/// How long a heart that has arrived takes to vanish.
constexpr float LingerSeconds = 0.3333f;
constexpr float GoldFlightSeconds = 1.6f;

/// From `start` to the origin, bent to one side.
std::vector<Vec3> CurveToOrigin(Vec3 start) {
  // A unit vector at right angles to the way home, scaled at random to either side. From (3, 4, 0)
  // it is (-0.8, 0.6, 0) before scaling; with a factor of 0.5 the middle point becomes (1.5, 2, 0)
  // + (-0.4, 0.3, 0) = (1.1, 2.3, 0).
  const Vec3 aside = Normalized({-start.y, start.x, 0}) * Random::Range(-1.0f, 1.0f);
  return {start, start / 2.0f + aside, Vec3(0)};
}

// Runs as the sequence completes. Dropping the flight first keeps Return from completing it again,
// and the heart must be back under its pool, where GetOldestHeart looks for it.
void SendHome(Heart& heart) {
  heart.flight = {};
  heart.node().SetParent(heart.pool->node());
  heart.Return();
}

}  // namespace

void HeartGetFlow::OnHeartTap(Heart& heart, int guage, Action onArrival, float seconds) {
  // Must come first: it creates the sequence that the flight is appended to.
  Lift(heart);
  AppendFlightToGuage(heart, guage, std::move(onArrival), seconds);
}

void HeartGetFlow::OnBigHeartTap(Heart& heart, int guage, Action onArrival) {
  Lift(heart);
  // The leap has no depth and is 1 to 2 units long, measured in interface space because Lift has
  // already moved the heart.
  const Vec3 leap =
      Normalized(GenericUtils::RandomVector3({-1, -1, 0}, {1, 1, 0})) * Random::Range(1.0f, 2.0f);
  const float seconds = Random::Range(0.6f, 1.2f);
  heart.flight.Append(
      tween().Move(heart.node(), heart.node().position() + leap, seconds).SetEase(Ease::OutBack));
  AppendFlightToGuage(heart, guage, std::move(onArrival), Random::Range(1.2f, 1.8f));
}

void HeartGetFlow::OnGoldTap(GoldHeart& gold, Action onArrival) {
  Lift(gold);
  StartRoutine(CollectGold(gold, std::move(onArrival)));
}

/// Takes the heart out of the room and lays it over the interface, looking as it did.
void HeartGetFlow::Lift(Heart& heart) {
  SetNextEndTime();
  if (const auto state = main->stateManager->currentState()) state->OnHeartTapped();
  heart.SetPhysics(false);
  heart.SetCollider(false);
  Node& flier = heart.node();
  // Read while the heart is still in the room, since the new parent and position replace it.
  const Vec3 onScreen = main->ui->converter->mainToUICamera(flier.position());
  flier.SetParent(node());
  flier.SetPosition(onScreen);
  // Keeps the apparent size: if the interface camera's size is 5 and the room camera's 10, a scale
  // of 0.5 covers the same share of the screen.
  flier.SetLocalScale(main->uiCamera->orthographicSize / main->mainCam->orthographicSize);
  flier.SetLayerRecursively(Layer::UI);
  SetSpriteLayer(flier, SortingLayer::UI, flightOrder());
  heart.body->SetRotation(main->uiCamera->node().rotation());
  heart.Pop();
  // The sequence is targeted at the heart, while the fades kill tweens on body and its FadeGroup,
  // so a fade started during the flight does not stop it.
  heart.flight = tween().Sequence().OnComplete([&heart] { SendHome(heart); }).SetTarget(heart);
}

void HeartGetFlow::SetCovered(bool isCovered) {
  _isCovered = isCovered;
  // Updates hearts already flying; later ones get their order in Lift.
  for (Node& flier : node().children()) SetSpriteLayer(flier, SortingLayer::UI, flightOrder());
}

int HeartGetFlow::flightOrder() const {
  return _isCovered ? CanvasOrder::State - 1 : CanvasOrder::Effects;
}

/// It finds the target even if that moves meanwhile.
Tween HeartGetFlow::FlyTo(Heart& heart, Node& target, float seconds) {
  // The path is worked out when this tween begins, not when it is appended, so a heart that leaps
  // first flies on from where the leap ended.
  const auto begin = [&heart, target = Handle(target)]() -> Tweens::Setter {
    // The path is an offset from the target, added to the target's current position at each step,
    // and it shrinks to zero. Dropping z puts the heart at the target's depth.
    const std::vector<Vec3> path =
        CurveToOrigin((heart.node().position() - target->position()) * Vec3(1, 1, 0));
    return [&heart, target, path, scale = heart.node().localScale().x](float t) {
      heart.node().SetPosition(target->position() + CatmullRom(path, t));
      heart.node().SetLocalScale(Lerp(scale, 0.8f, t));
    };
  };
  return Tweens::Start(*this, seconds, begin).SetTarget(heart).SetEase(Ease::InOutSine);
}

void HeartGetFlow::AppendFlightToGuage(Heart& heart, int guage, Action onArrival, float seconds) {
  // onArrival usually starts a fade of 0.2 seconds; the linger outlasts it, so the heart is
  // invisible before SendHome takes it away.
  heart.flight.Append(FlyTo(heart, main->ui->header->guage->indicator(), seconds))
      .AppendCallback(std::move(onArrival))
      .AppendCallback([this, guage] { OnHeartArrived(guage); })
      .AppendInterval(LingerSeconds);
}

void HeartGetFlow::OnHeartArrived(int guage) {
  Mgr::Audio().PlaySound(AudioManager::heartTap);
  const int points = main->AddGuageByHeart(guage);
  TopHeaderUI& header = *main->ui->header;
  header.numberUp->ShowLeftAside(header.guage->indicator().position(), points);
  main->uiVfx->PlayQorvShortEffect();
}

Routine<> HeartGetFlow::CollectGold(Handle<GoldHeart> gold, Action onArrival) {
  InPlayData& inplay = Mgr::Save().inplay();
  // A saved count out of range is pulled to the nearest slot. If there were five slots, a count of
  // 4 would fill the last one, complete a fever and wrap to 0.
  const int slot = std::clamp(inplay.feverHeart, 0, FeverSlots - 1);
  const bool completesFever = slot == FeverSlots - 1;
  inplay.feverHeart = (slot + 1) % FeverSlots;
  if (completesFever) inplay.AddFeverStock();
  // Saved before the flight, so leaving the game midway does not lose the heart.
  Mgr::Save().Save(SaveFile::InPlay);

  // The lock is this heart's own, whatever the hearts around it do.
  const UIManager::Scope lock(Mgr::UI(), completesFever ? 1 : 0);

  // Adds 1 or 0. The full-gauge show waits until the last heart that completes a fever has landed.
  _feversInFlight += completesFever;
  FeverHeartGuage& guage = *main->ui->header->feverGuage;
  gold->flight.Append(FlyTo(*gold, guage.GetPostion(slot), GoldFlightSeconds))
      .AppendCallback(std::move(onArrival))
      .AppendInterval(LingerSeconds);
  // Waits by the clock for as long as the flight takes, and does not touch the heart afterwards.
  co_await WaitSeconds(GoldFlightSeconds);
  _feversInFlight -= completesFever;

  // A heart landing while the show waits needs no Fill: ShowFeverGuageFull then passes the gauge
  // the saved count, which already includes it.
  if (isFeverAnimation) co_return;
  Mgr::Audio().PlaySound(AudioManager::getGoldHeart);
  guage.Fill(slot);
  // Stock left from earlier counts too, so a heart that completes nothing can also start the show.
  if (Mgr::Save().inplay().feverStock > 0 && _feversInFlight == 0) co_await ShowFeverGuageFull();
}

Routine<> HeartGetFlow::ShowFeverGuageFull() {
  isFeverAnimation = true;
  co_await WaitSeconds(0.3f);
  FeverHeartGuage& guage = *main->ui->header->feverGuage;
  guage.Use(Mgr::Save().inplay().feverHeart);
  guage.PlayFillAll();
  main->uiVfx->PlayFeverEffect();
  Mgr::Audio().PlaySound(AudioManager::getFeverStock);
  isFeverAnimation = false;
  // Looked up after the wait, as the state may have changed during it.
  const auto state = main->stateManager->currentState();
  if (state && !main->menuUI().isMenuOpen()) state->OnFeverGuageMax();
}

int HeartGetFlow::requiredGuage() const {
  return LevelManager::GetCurrentRequireGuage(Mgr::Save().chara(), Mgr::Save().item());
}

/// A graduate requires nothing, and eats nothing.
bool HeartGetFlow::isGuageFull() const {
  const int required = requiredGuage();
  // Without the test for zero, a requirement of 0 would count as full forever and StockVorlas
  // would never leave its loop.
  return required > 0 && Mgr::Save().inplay().qorvGuage() >= required;
}

ParamType HeartGetFlow::stockType() const {
  const auto lesson = main->stateManager->currentTState();
  return lesson ? TrainingTypeExtensiosn::GetParamType(lesson->trainingType) : ParamType::LDMYC;
}

void HeartGetFlow::OnGuageChanged() {
  // Changes during the show are not lost: StockVorlas rereads the gauge on each round and calls
  // this method again at the end.
  if (isGuageMaxAnimation) return;
  if (isGuageFull()) {
    StartRoutine(StockVorlas());
  } else {
    main->ui->header->guage->OnChange(Mgr::Save().inplay().qorvGuage(), requiredGuage(), 0.5f);
  }
}

Routine<> HeartGetFlow::StockVorlas() {
  isGuageMaxAnimation = true;
  const auto lock = Mgr::UI().Locked();
  // With 250 in the gauge and 100 required each time, this stocks two and leaves 50. Points that
  // arrive during the animation can add rounds.
  for (bool isFirst = true; isGuageFull(); isFirst = false) co_await StockOneVorla(isFirst);
  // Has to be cleared before OnGuageChanged, which would otherwise return at once and leave the
  // remainder undrawn.
  isGuageMaxAnimation = false;
  OnGuageChanged();
  const auto state = main->stateManager->currentState();
  if (state && !main->menuUI().isMenuOpen()) state->OnGuageMax();
}

Routine<> HeartGetFlow::StockOneVorla(bool isFirst) {
  QorvGuage& guage = *main->ui->header->guage;
  // Requirement and type are fixed before the waits, so what is paid and stocked matches what the
  // animation began with.
  const int required = requiredGuage();
  const ParamType type = stockType();
  guage.OnChange(required, required, 0.5f);
  co_await WaitSeconds(0.5f);
  if (isFirst) main->uiVfx->PlayQorvEffect();
  guage.OnChange(0, required, 1);
  co_await WaitSeconds(1);
  if (isFirst) {
    main->uiVfx->StopQorvEffect();
    guage.SetOn(true);
  } else {
    guage.AddOne();
  }

  // Paid and stocked in one moment, so that no save in between can hold only the payment.
  InPlayData& inplay = Mgr::Save().inplay();
  // Subtracts instead of clearing, so points that arrived during the 1.5 seconds are kept: 130
  // with 100 required leaves 30.
  inplay.SetQorvGuage(inplay.qorvGuage() - required);
  Mgr::Save().item().vorlaStocks.push_back(type);
  guage.UpdateUI(0, requiredGuage());
}

void HeartGetFlow::SetSpriteLayer(Node& node, SortingLayer layer, int order) {
  // A group ends the descent: what lies below it, such as the contents of a heart's body, keeps
  // its own order within the group.
  if (const auto group = node.Get<SortingGroup>()) return group->SetSorting(layer, order);
  if (const auto picture = node.Get<WorldDrawable>()) picture->SetSorting(layer, order);
  for (Node& child : node.children()) SetSpriteLayer(child, layer, order);
}

// The two inner terms, 3 * rest * rest * t and 3 * rest * t * t, add up to 3 * rest * t because
// rest + t is 1. Halfway, the weights are 0.125, 0.75 and 0.125.
Vec3 HeartGetFlow::GetMovePos(float t, Vec3 start, Vec3 mid, Vec3 end) {
  const float rest = 1 - t;
  return rest * rest * rest * start + 3 * rest * t * mid + t * t * t * end;
}
