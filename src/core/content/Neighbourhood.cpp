/*
 * Generates players with rooms, profile figures and follow links from the game's tables and a
 * recipe. Gather first collects what may be chosen from, Room then builds one player's characters,
 * layout and news, and Make wraps them into JSON and finally links the players. A single Dice runs
 * through all of it, so adding, removing or moving one draw changes whatever is drawn after it,
 * and the stored result with it.
 */
#include "core/content/Neighbourhood.h"

#include "core/save/MsgPackSerializer.h"
#include "core/save/data/CharaData.h"
#include "core/save/data/LayoutData.h"

namespace Neighbourhood {
namespace {

/// Its own generator, whose sequence no library or platform can change.
class Dice {
public:
  explicit Dice(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next() {
    // A SplitMix64 step: the state advances by a constant and a mixed copy is returned. Unsigned
    // arithmetic wraps by definition, so overflow is part of the method.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// From `min` up to, not including, `max`.
  int Range(int min, int max) {
    // `max` must be greater than `min`, or the remainder divides by zero. Range(0, 30) gives 0 to
    // 29.
    return min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min));
  }
  /// More often small than large.
  int Skewed(int max) { return Range(0, Range(1, max + 1) + 1); }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    // The list must not be empty, which is why Gather refuses tables that leave it nothing to
    // choose from.
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
  }

private:
  std::uint64_t _state;
};

// The last login as the leaderboard of recent players sorts it: packed to the minute from the year.
constexpr int FirstYear = 2000;
int PackedLogin(int year, int month, int day, int hour, int minute) {
  // Each field has its own bits, with the larger unit higher up, so a later login is always a
  // larger number. 2026-12-28 23:59 becomes 26 << 22 | 12 << 18 | 28 << 12 | 23 << 6 | 59 =
  // 112313851.
  return minute | hour << 6 | day << 12 | month << 18 | (year - FirstYear) << 22;
}

struct Ingredients {
  std::vector<const CharaInfo*> graduates, young;
  std::vector<int> walls, floors, icons;
  std::vector<LayoutInfo> slots;
  std::vector<std::vector<std::string>> names;
};

Ingredients Gather(const DefineManager& defines, const Json& recipe) {
  Ingredients in;
  in.graduates = defines.charaTable.GetInfosAt(Phase::Sotsugyo);
  for (const Phase phase : {Phase::Yosho2, Phase::Shishun, Phase::Kessan}) {
    for (const CharaInfo* info : defines.charaTable.GetInfosAt(phase)) in.young.push_back(info);
  }
  for (const FurnitureInfo& row : defines.furniture.infoTable) {
    if (row.isHidden) continue;
    if (row.type == FurnitureType::WallPaper) in.walls.push_back(row.id);
    if (row.type == FurnitureType::FloorPaper) in.floors.push_back(row.id);
  }
  for (const ProfileIconInfo& icon : defines.profileIconTable) in.icons.push_back(icon.iconId);
  for (const Json& packed : recipe.at("arrangement")) {
    // The recipe stores only the packed number, so a small JSON object is built around it to go
    // through LayoutInfo's own reading.
    const auto slot = JsonValue<LayoutInfo>(Json{{"p", JsonValue<std::int64_t>(packed)}, {"r", 0}});
    // A piece whose furniture has no template is left out.
    if (defines.furniture.FindFurnitureTemplate(slot.furnitureId())) in.slots.push_back(slot);
  }
  // Make draws an index from 0 to 3 into these lists, so a language added here needs a wider range
  // there.
  for (const char* language : {"en", "ja", "ko", "zh-cn"}) {
    in.names.push_back(JsonValue<std::vector<std::string>>(recipe.at("names").at(language)));
  }
  if (in.graduates.empty() || in.young.empty() || in.walls.empty() || in.floors.empty() || in.icons.empty() ||
      in.slots.empty()) {
    throw std::runtime_error("the tables lack characters, walls, floors, icons or furniture for neighbours");
  }
  return in;
}

std::shared_ptr<OneCharaData> Grown(CharaData& chara, const CharaInfo& info, bool isPet, Dice& dice) {
  const auto record = chara.AddNewCharacter(isPet);
  record->SetCurrentCharacterKey(info.key);
  record->SetPhase(static_cast<int>(info.phase));
  record->param =
      Param(dice.Range(0, 30), dice.Range(0, 30), dice.Range(0, 30), dice.Range(0, 30), dice.Range(0, 30));
  // Skewed draws a limit first and then a number up to it: a limit of 100 out of 1500 leaves 0 to
  // 100. Large values therefore come up seldom.
  record->AddLovePoint(dice.Skewed(1500));
  return record;
}

struct Made {
  CharaData chara;
  LayoutData layout;
  RoomNewsData news;
};

Made Room(const Ingredients& in, Dice& dice) {
  Made made;
  made.chara.Init();
  // One to five. There is at least one, so lastCharaData is set by the time Make reads it.
  const int graduates = dice.Range(1, 6);
  for (int i = 0; i < graduates; ++i) {
    const auto graduate = Grown(made.chara, *dice.Pick(in.graduates), true, dice);
    // The first graduate stays out of the box, and no number is drawn for it; each later one goes
    // in with a chance of one in four.
    graduate->inBox = i > 0 && dice.Range(0, 4) == 0;
    // Overwritten on each round, so the news is about the graduate made last.
    made.news.lastCharaData = graduate;
  }
  Grown(made.chara, *dice.Pick(in.young), true, dice);
  for (int meal = 0; meal < 30; ++meal) made.chara.AddRecentQorvParam(ParamTypeFromIndex(dice.Skewed(4)));
  made.layout.Init();
  made.layout.SetWallId(dice.Pick(in.walls));
  made.layout.SetFloorId(dice.Pick(in.floors));
  std::vector<LayoutInfo> pieces;
  // With 24 slots or more this is 6 to 24 pieces.
  const int wanted = dice.Range(6, static_cast<int>(std::min<std::size_t>(in.slots.size(), 24)) + 1);
  for (std::size_t i = 0; i < in.slots.size() && std::ssize(pieces) < wanted; ++i) {
    // The chance is half as high again as needed, so that the wanted number is usually reached
    // before the slots run out. With 40 slots and 20 wanted, a draw from 0 to 39 must be below 30.
    // The pieces keep the recipe's order, and there may be fewer than wanted.
    if (dice.Range(0, static_cast<int>(in.slots.size())) < wanted * 3 / 2) pieces.push_back(in.slots[i]);
  }
  made.layout.UpdateInfoList(std::move(pieces));
  return made;
}

}  // namespace

Json Make(const DefineManager& defines, const Json& recipe) {
  const Ingredients in = Gather(defines, recipe);
  Dice dice(JsonValue<std::uint64_t>(recipe.at("seed")));
  const int count = JsonValue<int>(recipe.at("count"));
  // Made an array at once, so that a count of 0 gives an empty list and not null.
  Json players = Json::array();
  for (int i = 0; i < count; ++i) {
    Made room = Room(in, dice);
    const auto& names = in.names[static_cast<std::size_t>(dice.Range(0, 4))];
    const CharaInfo& graduate = *room.news.lastCharaData->charaInfo();
    // News fits when it names this character or when its character types overlap with the
    // graduate's.
    const auto fitting = defines.lastcharaNewsTable.Where([&](const LastCharaNews& row) {
      return std::ranges::count(row.targetCharas, graduate.key) > 0 || HasAny(row.charaType, graduate.type);
    });
    const LastCharaNews* news = fitting.empty() ? nullptr : dice.Pick(fitting);
    // Drawn ahead of the record because the readable login time and the packed one must agree.
    const int day = dice.Range(1, 29), hour = dice.Range(0, 24), minute = dice.Range(0, 60);
    // From 4 to 60, with low ranks the more common.
    const int rank = 4 + dice.Skewed(56);
    // Never more than the characters that exist: with 100 in the table, 98 made and 10 drawn, the
    // result is 100.
    const int found =
        std::min(defines.charaTable.Count(), room.chara.totalMadeCharacterSize() + dice.Skewed(40));
    Json player{{"playerId", fmt::format("neighbour{:04}", i)},
                {"displayName", dice.Pick(names)},
                {"created", fmt::format("2026-{:02}-{:02}T09:00:00Z", dice.Range(1, 12), dice.Range(1, 29))},
                {"lastLogin", fmt::format("2026-12-{:02}T{:02}:{:02}:00Z", day, hour, minute)},
                {"followsBackAfter", dice.Range(0, 3)},
                {"statistics",
                 {{"qorvRank", rank},
                  {"LastLogin", PackedLogin(2026, 12, day, hour, minute)},
                  {"likes", dice.Skewed(3000)},
                  {"recentNews", news ? 10'000'000 + news->GetNewsBody(graduate.number) : 0},
                  {"totalCharacter", room.chara.totalMadeCharacterSize()},
                  {"numberOfQorvEat", room.chara.totalMadeCharacterSize() * 40 + dice.Skewed(200)},
                  {"numberOfFoundCharacter", found},
                  {"recentQorvParameter", room.chara.GetRecentQorvParamScore()},
                  {"profileIconId", dice.Pick(in.icons)}}},
                {"data",
                 {{"chara", MsgPackSerializer::ToBase64(room.chara)},
                  {"layout", MsgPackSerializer::ToBase64(room.layout)},
                  {"roomNews", MsgPackSerializer::ToBase64(room.news)}}}};
    players.push_back(std::move(player));
  }
  Json follows = Json::array();
  // A second pass, since a link needs the ids of both players and may point to one made later.
  for (int i = 0; i < count; ++i) {
    for (int k = dice.Skewed(6); k > 0; --k) {
      const int other = dice.Range(0, count);
      // A pair holds the follower first, then the followed. A draw that hits the player itself is
      // dropped, so there may be fewer links than rounds.
      if (other != i) follows.push_back({players[i]["playerId"], players[other]["playerId"]});
    }
  }
  return {{"players", std::move(players)}, {"follows", std::move(follows)}};
}

}  // namespace Neighbourhood
