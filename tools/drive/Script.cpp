/*
 * Reads a script line by line and runs each line as a command on the Player. RunScript skips blank
 * lines and remarks, RunLine looks up the first word in the Commands table, and the handler found
 * there takes its arguments from the same Words object. Words left over afterwards are an error,
 * so a handler must consume what it understands. Failures travel as exceptions up to RunScript,
 * which adds the line and what is on the screen.
 */
#include "Script.h"

#include <unistd.h>

#include <charconv>

#include "ActivityGoals.h"
#include "Autoplay.h"
#include "DebugGoals.h"
#include "EventGoals.h"
#include "FriendGoals.h"
#include "Gallery.h"
#include "Lessons.h"
#include "Purchase.h"
#include "TourGoals.h"
#include "core/save/SaveJson.h"
#include "engine/draw/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "platform/desktop/Desktop.h"
#include "platform/service/ServiceClient.h"

namespace {

/// The words of a command, taken from the left. A quoted text is one word, quotes and all.
class Words {
public:
  // Only a view of the line is held, so the line must outlive this object. Copies are cheap and
  // move on independently, which the look-ahead below relies on.
  explicit Words(std::string_view line) : _rest(line) { SkipSpaces(); }

  bool isEmpty() const { return _rest.empty(); }
  std::string Rest() { return std::string(std::exchange(_rest, {})); }

  std::string Next() {
    if (isEmpty()) throw ScriptError("a word is missing");
    // A word ends at the first space after its closing quote, or at the first space if it has no
    // opening quote. For `"Go on" 3` the closing quote is at 6, so the search for a space starts
    // there and the word is `"Go on"`, leaving `3`.
    const size_t closingQuote = _rest.starts_with('"') ? _rest.find('"', 1) : 0;
    if (closingQuote == _rest.npos) throw ScriptError("a quote is not closed");
    const std::string word(_rest.substr(0, _rest.find(' ', closingQuote)));
    _rest.remove_prefix(word.size());
    SkipSpaces();
    return word;
  }

  // Looks ahead on a copy and consumes the word only if it matches, so callers can try one keyword
  // after another. At the end of the line it returns false, where Next would throw.
  bool Accept(std::string_view word) {
    if (isEmpty() || Words(*this).Next() != word) return false;
    Next();
    return true;
  }

  float Number() {
    const std::string word = Next();
    float value = 0;
    const char* end = word.data() + word.size();
    // The whole word has to be used up: "1.5" is a number, "3s" is not.
    if (std::from_chars(word.data(), end, value).ptr != end) throw ScriptError(word + " is not a number");
    return value;
  }

private:
  // When only blanks are left, the search gives npos, and the minimum turns that into the whole
  // length.
  void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r"), _rest.size())); }

  std::string_view _rest;
};

/// Says what is not so, or nothing when all is well.
using Check = std::function<std::string()>;

// Without an operator the check is for equality. The wanted JSON is parsed once, here, while the
// save is read anew at each call, so that `until` notices changes. With `> 100`, a found 100 does
// not hold and 101 does.
Check SaveCheck(const std::string& path, Words& words) {
  const int order = words.Accept("<") ? -1 : words.Accept(">") ? 1 : 0;
  return [=, wanted = Json::parse(words.Rest())] {
    const Json found = SaveJson::Get(Mgr::Save(), path);
    const bool holds = order < 0 ? found < wanted : order > 0 ? found > wanted : found == wanted;
    return holds ? "" : path + " is " + found.dump();
  };
}

Check TargetCheck(const std::string& target, bool mustBeReachable) {
  return [=]() -> std::string {
    const std::optional<Stage::Spot> spot = Stage::Locate(target);
    if (!spot) return target + " is not there";
    // A bare screen point counts as a control too. A plain text is none, so `until` is content
    // once the text is visible, even if something covers it.
    const bool isControl =
        !spot->node || spot->node->GetInParent<Selectable>() || spot->node->GetInChildren<Collider>();
    return mustBeReachable && isControl && !spot->isReachable()
               ? target + " cannot be touched: " + spot->obstacle
               : "";
  };
}

// A lone word is a target, while a word with more behind it is a path into the save.
Check ParseCheck(Words& words, bool mustBeReachable) {
  // Reachability is dropped under `not`: `until not X` waits for X to be gone, and being covered
  // is not enough.
  if (words.Accept("not"))
    return [check = ParseCheck(words, false)] { return check().empty() ? "it is so" : ""; };
  if (words.Accept("state"))
    return [name = words.Next()] { return StateName() == name ? "" : "the state is " + StateName(); };
  const std::string subject = words.Next();
  return words.isEmpty() ? TargetCheck(subject, mustBeReachable) : SaveCheck(subject, words);
}

// Checks once, on the present frame, where `until` keeps running frames.
void Expect(Player&, Words& words) {
  if (const std::string reason = ParseCheck(words, false)(); !reason.empty()) throw ScriptError(reason);
}

void Click(Player& player, Words& words) {
  player.Click(words.Next());
}

void Hold(Player& player, Words& words) {
  // Read in a statement of its own, because C++ leaves the order of call arguments open and the
  // number might be taken before the target.
  const Vec2 point = player.Aim(words.Next());
  player.Hold(point, words.Number());
}

void Drag(Player& player, Words& words) {
  const Vec2 from = player.Aim(words.Next());
  // Only the start must be touchable; the goal just has to exist, and may be covered. Both are
  // located before the press.
  const std::optional<Stage::Spot> to = Stage::Locate(words.Next());
  if (!to) throw ScriptError("the drag's goal is not there");
  player.Drag(from, to->point);
}

void Wheel(Player& player, Words& words) {
  const Vec2 point = player.Aim(words.Next());
  player.Wheel(point, words.Number());
}

void PressKey(Player& player, Words& words) {
  const std::optional<Key> key = ParseEnum<Key>(words.Next());
  if (!key) throw ScriptError("no such key");
  Input::PressKey(*key);
  player.Step();
}

// Returns false with the words untouched if no goal matches, so that PlayTo can go on trying its
// own.
bool FriendGoal(Player& player, Words& words) {
  if (words.Accept("visit")) {
    words.isEmpty() ? FriendGoals::ToVisit(player) : FriendGoals::ToVisit(player, words.Next());
  } else if (words.Accept("follow")) {
    FriendGoals::ToFollow(player, words.Next());
  } else if (words.Accept("profile")) {
    FriendGoals::ToProfile(player, words.Next());
  } else if (words.Accept("portrait")) {
    FriendGoals::ToPortrait(player);
  } else if (words.Accept("news")) {
    FriendGoals::ToNews(player);
  } else if (words.Accept("code")) {
    FriendGoals::ToCode(player, words.Next());
  } else {
    return false;
  }
  return true;
}

void PlayTo(Player& player, Words& words) {
  Autoplay autoplay(player);
  if (words.Accept("room")) return autoplay.ToRoom();
  if (words.Accept("meal")) return autoplay.ToMeal();
  if (words.Accept("evolution")) return autoplay.ToEvolution();
  if (words.Accept("graduation")) return autoplay.ToGraduation();
  if (words.Accept("rank")) return autoplay.ToRank(RoundToInt(words.Number()));
  if (words.Accept("state")) return autoplay.ToState(words.Next());
  if (words.Accept("sight")) return autoplay.ToSight(words.Next());
  if (words.Accept("event")) {
    // Another word after `event` still plays to the square, and RunLine then complains about the
    // word left over.
    if (words.Accept("candies")) return EventGoals::ToEventCandies(player);
    return words.Accept("purchase") ? EventGoals::ToEventPurchase(player) : EventGoals::ToEventSquare(player);
  }
  // The flag is reversed: `board` passes true and `board resume` passes false.
  if (words.Accept("board")) return EventGoals::ToBoard(player, !words.Accept("resume"));
  if (words.Accept("fortune")) return autoplay.ToFortune(words.isEmpty() ? 1 : RoundToInt(words.Number()));
  if (words.Accept("mission")) return ActivityGoals::ToMission(player, autoplay, words.Accept("done"));
  if (words.Accept("errand")) return ActivityGoals::ToErrand(player, autoplay);
  if (words.Accept("dictionary")) return ActivityGoals::ToDictionary(player, autoplay);
  if (FriendGoal(player, words)) return;
  if (words.Accept("lesson"))
    return PlayToLesson(player, words.isEmpty() ? std::nullopt : std::optional(words.Next()));
  if (words.Accept("purchase")) return PlayToPurchase(player);
  if (words.Accept("debug-menu")) return DebugGoals::ToMenu(player, autoplay);
  if (words.Accept("camera-drag")) return TourGoals::ToCameraDrag(player, autoplay);
  throw ScriptError("no such goal");
}

void Set(Player&, Words& words) {
  const std::string path = words.Next();
  // The value is JSON, so a text needs its quotes, and spaces in it are kept.
  SaveJson::Set(Mgr::Save(), path, Json::parse(words.Rest()));
}

// The parameters are taken by value, so that they live in the coroutine's own frame while it waits
// for the service.
Routine<> AskService(std::string operation, Json arguments,
                     std::shared_ptr<std::optional<ConnRes<Json>>> answer) {
  *answer = co_await platform::Service().Call<Json>(std::move(operation), std::move(arguments));
}

/// `dump service OPERATION [/POINTER] [ARGUMENTS]`: what the service answers to a call, or the part of it at
/// the JSON pointer, as the checks of a step read what it left on the service.
void DumpService(Player& player, Words& words) {
  const std::string operation = words.Next();
  // Peeks on a copy: only a word that starts with a slash is the pointer, and anything else is
  // left to be read as arguments.
  const std::string pointer = !words.isEmpty() && Words(words).Next().starts_with('/') ? words.Next() : "";
  const Json arguments = words.isEmpty() ? Json::object() : Json::parse(words.Rest());
  // Shared with the routine, which may still write its answer after the wait below has timed out
  // and this function is gone.
  auto answer = std::make_shared<std::optional<ConnRes<Json>>>();
  Mgr::GS().StartRoutine(AskService(operation, arguments, answer));
  player.Until([&] { return answer->has_value() ? "" : "the service has not answered"; });
  if ((*answer)->isError) throw ScriptError("the service says " + (*answer)->errorReport());
  const Json& content = (*answer)->content;
  // A pointer that leads nowhere makes `at` throw, which fails the script line.
  fmt::print("{}\n", (pointer.empty() ? content : content.at(Json::json_pointer(pointer))).dump());
}

// Plain `dump` prints the screen and the saves, `dump screen` leaves the saves out, and a path
// prints just that value of the save.
void Dump(Player& player, Words& words) {
  if (words.Accept("service")) return DumpService(player, words);
  const bool wantsSaves = !words.Accept("screen");
  if (!words.isEmpty()) return fmt::print("{}\n", SaveJson::Get(Mgr::Save(), words.Next()).dump());
  Json touchable = Json::array();
  // These spots are made from nodes, not from coordinates, so each has a node to name.
  for (const Stage::Spot& spot : Stage::Touchable()) touchable.push_back(spot.node->name);
  Json dump{{"state", StateName()},
            {"seconds", RoundToInt(static_cast<float>(Time::unscaledNow()))},
            {"uiLock", Mgr::UI().lockCount()},
            {"tapLocked", Mgr::GS().isTapLocked()},
            {"touchable", touchable},
            {"texts", Stage::VisibleTexts()}};
  if (wantsSaves) dump["saves"] = SaveJson::Dump(Mgr::Save());
  fmt::print("{}\n", dump.dump());
}

void Shot(Player&, Words& words) {
  const std::string file = words.Rest();
  // Overflowing texts are only logged as warnings, and the picture is still taken.
  for (const std::string& text : Stage::OverflowingTexts())
    Log::Warning("{}: text leaves its box: {}", file, text);
  if (!Renderer::Capture().SavePng(file)) throw ScriptError("the picture was not written");
}

void ChangeDisk(Player& player, Words& words) {
  if (words.Accept("record-crashes")) {
    const std::string folder = words.Next();
    return player.disk.RecordCrashes(folder, words.isEmpty() ? 0 : RoundToInt(words.Number()));
  }
  // Accept both consumes `full` and gives the new state. Otherwise the disk is already marked free
  // when the next line insists on the word `free`.
  player.disk.isFull = words.Accept("full");
  if (!player.disk.isFull && !words.Accept("free")) throw ScriptError("a disk is full or free");
}

void Fail(Player&, Words& words) {
  const std::string operation = words.Next();
  platform::FailNext(operation, words.Next());
}

[[noreturn]] void Kill(Player&, Words&) {
  // _exit skips destructors, exit handlers and the flushing of streams, so without this line
  // buffered output of earlier dumps could be lost.
  std::fflush(stdout);
  _exit(0);
}

// The lambdas capture nothing, which lets them become plain function pointers. `until` asks for
// controls to be reachable, while `expect` does not.
const std::map<std::string_view, void (*)(Player&, Words&)> Commands{
    {"tap", [](Player& player, Words& words) { player.Tap(player.Aim(words.Next())); }},
    {"click", Click},
    {"hold", Hold},
    {"drag", Drag},
    {"wheel", Wheel},
    {"type", [](Player& player, Words& words) { player.Type(words.Rest()); }},
    {"key", PressKey},
    {"back", [](Player& player, Words&) { player.Back(); }},
    {"wait", [](Player& player, Words& words) { player.Wait(words.Number()); }},
    {"until", [](Player& player, Words& words) { player.Until(ParseCheck(words, true)); }},
    {"away", [](Player& player, Words& words) { player.Away(words.Number()); }},
    {"play-to", PlayTo},
    {"monkey", [](Player& player, Words& words) { Autoplay(player).Monkey(RoundToInt(words.Number())); }},
    {"set", Set},
    {"expect", Expect},
    {"fail", Fail},
    {"disk", ChangeDisk},
    {"kill", Kill},
    {"dump", Dump},
    {"shot", Shot},
    {"gallery", [](Player&, Words&) { ShowGallery(); }},
};

void RunLine(Player& player, Words words) {
  const std::string name = words.Next();
  const auto command = Commands.find(name);
  if (command == Commands.end()) throw ScriptError("no such command");
  command->second(player, words);
  // Checked after the command has run, so its effects remain even when the line fails here.
  if (!words.isEmpty()) throw ScriptError("too many words");
}

}  // namespace

void RunScript(Player& player, std::istream& script) {
  std::string line;
  // Blank lines and remarks are counted too, so the number matches the line in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // Each use makes a new Words, because Rest empties the one it is called on. Leading blanks
      // are skipped, so an indented # also starts a remark.
      if (!Words(line).isEmpty() && !Words(line).Rest().starts_with('#')) RunLine(player, Words(line));
    } catch (const std::exception& error) {
      throw ScriptError(fmt::format("line {}: {}: {}\non the screen: {}", number, line, error.what(),
                                    Json(Stage::VisibleTexts()).dump()));
    }
  }
}
