#include "Autoplay.h"

#include "activities/tutorial/MainTutorial.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Screen.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/Character.h"
#include "room/heart/Heart.h"
#include "ui/popup/PopupManager.h"

namespace {

/// A person's pace, which the game's pacing figures are measured at.
constexpr int FramesBetweenTaps = 24;
constexpr float LongestStallSeconds = 30 * 60;
constexpr double LongestLockSeconds = 120;

/// The buttons that carry a flow onward, best first. An offer with a price is declined. The system's own
/// dialogs (sharing, leaderboard, achievements) close with their "...Close", and the test store cancels.
constexpr const char* OnwardButtons[] = {
    "gemYesNo/no", "dataRestore/close", "birthdaySkip", "birthdayParty", "yes", "ok", "next", "no", "close",
    "shareSheetClose", "leaderboardClose", "achievementsClose", "testStoreCancel", "focusBack", "backdrop",
    "layoutDone", "squareClose", "boardClose", "boardCloseTablet", "choice1",
    // A tour's errand must be sent on its way; a tour's visit comes home.
    "errandShort", "visitHome"};

constexpr std::array Typings{"Mochi", "<size=", "]", "ことば", "😀", " ", "{0}"};
constexpr std::array Absences{0.0, 90.0, 4000.0, 90000.0};

std::optional<Vec2> Reach(const std::string& target) {
  const std::optional<Stage::Spot> spot = Stage::Locate(target);
  const bool isButton = spot && spot->node->Get<Selectable>();
  return isButton && spot->isReachable() ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec2> AnyCard() {
  std::vector<Vec2> cards;
  for (const char* name : {"card0", "card1", "card2", "card3"}) {
    if (const auto point = Reach(name)) cards.push_back(*point);
  }
  return cards.empty() ? std::nullopt : std::optional(Random::Pick(cards));
}

/// In a full house, somebody from the list has to leave before a graduate can stay.
std::optional<Vec2> WayToMakeRoom() {
  for (const char* name : {"yes", "boxInOut", "ok"}) {
    if (const auto point = Reach(name)) return point;
  }
  for (const auto& pal : Mgr::Save().chara().allCharacters()) {
    if (const auto point = pal->tg ? std::nullopt : Reach(fmt::format("pal{}", pal->idx))) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> AnyHeart() {
  for (const Handle<Heart>& heart : Scenes::FindAll<Heart>()) {
    const Stage::Spot spot = Stage::Locate(heart->node());
    if (heart->canTap && spot.isReachable()) return spot.point;
  }
  return std::nullopt;
}

/// Where a menu tour points, when it points at something that can be touched.
std::optional<Vec2> TourTarget() {
  const Handle<MainTutorial> tour = Scenes::Find<MainTutorial>();
  if (!tour) return std::nullopt;
  // The furniture tour's purchase has no pointer: the shop's own popup asks for it.
  if (const auto buy = Reach("buy")) return buy;
  if (const Handle<Node> widget = tour->pointedWidget()) {
    const Stage::Spot spot = Stage::Locate(*widget);
    return spot.isReachable() ? std::optional(spot.point) : std::nullopt;
  }
  const Handle<Character> pal = tour->pointedCharacter();
  if (!pal) return std::nullopt;
  return Stage::Locate(pal->node()).point;
}

bool IsMenuOpen() {
  return Stage::Locate("menuBackdrop").has_value();
}

bool IsInQuietRoom() {
  const Handle<Main> main = Scenes::Find<Main>();
  return StateName() == "Main" && !main->stateManager->isChanging() && !Mgr::UI().isEventSystemLocked() &&
         !Mgr::GS().isTapLocked() && Mgr::Popup().countOfStack() == 0 && !IsMenuOpen();
}

Vec2 AnyPoint() {
  return Vec2{Random::Value(), Random::Value()} * Screen::size();
}

}  // namespace

std::string StateName() {
  static Handle<Main> main;
  if (!main) main = Scenes::Find<Main>();
  const Handle<Vorlapet::State> state = main ? main->stateManager->currentState() : nullptr;
  return state ? state->ToString() : "none";
}

std::optional<Vec2> Autoplay::ChooseTap() const {
  // Without a window, saying yes to quitting ends nothing.
  if (const auto point = Engine::isQuitRequested() && StateName() == "Main" ? Reach("no") : std::nullopt)
    return point;
  if (StateName() == "Graduate" && IsMenuOpen()) return WayToMakeRoom();
  if (const auto point = TourTarget()) return point;
  for (const char* name : OnwardButtons) {
    if (const auto point = Reach(name)) return point;
  }
  if (IsMenuOpen()) return Screen::size() * Vec2(0.02f, 0.98f);  // Above the tallest panel.
  if (const auto card = AnyCard()) return card;
  if (Mgr::UI().isEvent) return Screen::size() * Vec2(0.02f, 0.5f);  // It may be waiting for a tap anywhere.
  return AnyHeart();
}

void Autoplay::PlayUntil(const std::function<bool()>& isThere) {
  std::string state;
  double deadline = 0;
  for (int frame = 1; !isThere(); ++frame) {
    if (std::exchange(state, StateName()) != StateName())
      deadline = Time::unscaledNow() + LongestStallSeconds;
    if (Time::unscaledNow() > deadline) throw ScriptError("stuck in the state " + state);
    const std::optional<Vec2> point = frame % FramesBetweenTaps == 0 ? ChooseTap() : std::nullopt;
    if (point) {
      _player.Tap(*point);
    } else {
      _player.Step();
    }
  }
}

void Autoplay::ToState(const std::string& name) {
  PlayUntil([&] { return StateName() == name; });
}

void Autoplay::ToSight(const std::string& target) {
  PlayUntil([&] { return Time::frame() % 6 == 0 && Stage::Locate(target); });
}

void Autoplay::ToRoom() {
  int quietFrames = 0;
  PlayUntil([&] { return (quietFrames = IsInQuietRoom() ? quietFrames + 1 : 0) > 10; });
}

void Autoplay::PlayThrough(const std::string& state) {
  ToState(state);
  ToRoom();
}

void Autoplay::ToMeal() {
  PlayThrough("Reaction");
}
void Autoplay::ToEvolution() {
  PlayThrough("Evolve");
}
void Autoplay::ToGraduation() {
  PlayThrough("Graduate");
}

void Autoplay::ToRank(int rank) {
  ToRoom();
  while (Mgr::Save().play().rankData.qorvRank < rank) ToGraduation();
}

void Autoplay::MonkeyAround(Vec2 point) {
  const int roll = Random::Range(0, 100);
  if (roll < 76) return _player.Tap(point);
  if (roll < 84) return _player.Drag(point, AnyPoint(), 0.1f);
  if (roll < 88) return _player.Hold(point, 1.1f);
  if (roll < 92) return _player.Back();
  if (roll < 95) return _player.Wheel(point, Random::Range(-3.0f, 3.0f));
  if (roll < 98) return _player.Type(Random::Pick(Typings));
  if (roll < 99) Input::Press(0, point);  // The trip to the background then cancels the touch.
  _player.Step();
  _player.Away(Random::Pick(Absences));
}

void Autoplay::Monkey(int inputCount) {
  double lastOpenTime = Time::unscaledNow();
  for (int i = 0; i < inputCount; ++i) {
    const std::optional<Stage::Spot> spot = Stage::AnyTouchable();
    if (spot) lastOpenTime = Time::unscaledNow();
    if (Time::unscaledNow() - lastOpenTime > LongestLockSeconds) {
      throw ScriptError(fmt::format("nothing takes input in the state {}, after {} inputs", StateName(), i));
    }
    MonkeyAround(spot && Random::Value() < 0.8f ? spot->point : AnyPoint());
    _player.Wait(Random::Range(0.0f, 0.12f));
  }
}
