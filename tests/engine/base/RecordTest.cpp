/*
 * Checks how enums and records declared by macro turn into text and JSON and back. Snack covers
 * names, flags, defaults and key order, while Tally covers numbers inside containers. Input goes
 * through Json::parse and then get, and it is the get that must throw for a value its field cannot
 * hold. The messages are matched by their beginning, which has to be the offending key.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"

namespace {

// Giddy and Silly share the value 16, so Sleepy counts on to 17.
VORLAPET_ENUM(Mood, None = -1, Calm, Giddy = 0x10, Silly = 16, Sleepy)
VORLAPET_FLAGS(Taste, Sweet = 1, Sour = 2)

struct Snack {
  // The trailing underscore is dropped in JSON, where the key is "friend".
  int friend_ = 7;
  Mood mood = Mood::Calm;
  std::vector<Taste> tastes;
  std::optional<Vec2> at;
  VORLAPET_FIELDS(friend_, mood, tastes, at)
};

/// What readers take from outside in lists, maps and optionals, at some depth.
struct Tally {
  std::vector<int> ids;
  std::map<std::string, std::int64_t> scores;
  std::map<int, float> weights;
  std::set<std::uint8_t> slots;
  std::optional<int> limit;
  std::vector<std::vector<std::int16_t>> grid;
  std::array<int, 2> span{};
  std::shared_ptr<unsigned> count;
  VORLAPET_FIELDS(ids, scores, weights, slots, limit, grid, span, count)
};

TEST(Enum, NamesFollowTheDeclaration) {
  EXPECT_EQ(EnumName(Mood::Calm), "Calm");
  // Of two names with one value, the first declared is printed; a value without a name prints as
  // its number.
  EXPECT_EQ(fmt::format("{}", Mood::Silly), "Giddy");
  EXPECT_EQ(EnumName(Mood{99}), "99");
  EXPECT_EQ(ParseEnum<Mood>("Sleepy"), Mood::Sleepy);
  // Only a flags enum may be joined with a bar.
  EXPECT_EQ(ParseEnum<Mood>("Calm|Giddy"), std::nullopt);
  EXPECT_EQ(ParseEnum<Taste>("Sweet|Sour"), Taste::Sweet | Taste::Sour);
}

TEST(Json, RecordsKeepTheirKeysAndOrder) {
  const auto snack = Json::parse(R"({"tastes":["Sweet|Sour","Sour"],"at":[1,2]})").get<Snack>();
  // Keys that were absent keep their defaults and are still written. Sweet|Sour is 3, which no
  // single name covers, so it goes out as a number.
  EXPECT_EQ(Json(snack).dump(), R"({"friend":7,"mood":"Calm","tastes":[3,"Sour"],"at":[1.0,2.0]})");
}

TEST(Json, ErrorsNameTheKey) {
  // An unknown name, an unknown key and a wrong type; "moody" passes the same prefix check because
  // it begins with "mood".
  for (const char* text : {R"({"mood":"Grumpy"})", R"({"moody":1})", R"({"mood":[]})"}) {
    EXPECT_THAT([&] { Json::parse(text).get<Snack>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("mood")));
  }
}

// Converted, a number past its field's type would wrap or be undefined; a fraction within it truncates.
TEST(Json, NumbersThatTheFieldCannotHoldAreBadInput) {
  // The mood is 2^32, which cut to 32 bits would be 0 and pass for Calm; 1e39 is beyond the
  // largest float.
  for (const char* text : {R"({"friend":3.3e10})", R"({"friend":-2147483649})", R"({"friend":1e300})",
                           R"({"mood":4294967296})", R"({"at":[1e39,0]})"}) {
    EXPECT_THAT([&] { Json::parse(text).get<Snack>(); }, testing::Throws<std::runtime_error>()) << text;
  }
  EXPECT_EQ(Json::parse(R"({"friend":2147483647.5})").get<Snack>().friend_, 2147483647);
  EXPECT_EQ(Json::parse(R"({"friend":-2147483648})").get<Snack>().friend_, -2147483648);
}

// A number inside a list, a map, a pair or an optional is checked as a field is, and a list or a map of the
// wrong shape is refused; the error names the field.
TEST(Json, NumbersInListsMapsAndOptionalsAreCheckedAsFieldsAre) {
  // Maps with number keys are read from lists of pairs, so weights refuses an object and scores
  // refuses a list. The second scores value is 2^64 - 1, which would wrap to -1 as a signed
  // number.
  const char* const refused[] = {
      R"({"ids":[1,3.3e10]})",
      R"({"ids":[1,-2147483649]})",
      R"({"ids":[1,"2"]})",
      R"({"ids":{"a":1}})",
      R"({"ids":3})",
      R"({"scores":{"a":1e19}})",
      R"({"scores":{"a":18446744073709551615}})",
      R"({"scores":[1]})",
      R"({"weights":[[1,1e39]]})",
      R"({"weights":[[1e10,1]]})",
      R"({"weights":[[1]]})",
      R"({"weights":{"1":2}})",
      R"({"slots":[256]})",
      R"({"slots":[-1]})",
      R"({"limit":1e300})",
      R"({"grid":[[1],[2,40000]]})",
      R"({"grid":[1]})",
      R"({"span":[1]})",
      R"({"span":[1,3e9]})",
      R"({"count":-1})",
      R"({"count":4294967296})",
  };
  for (const char* text : refused) {
    // Each text holds a single key, so the first one is the field the error must name.
    const std::string field = Json::parse(text).begin().key();
    EXPECT_THAT([&] { Json::parse(text).get<Tally>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(field)))
        << text;
  }
  const char* const edges = R"({"ids":[2147483647,-2147483648],"scores":{"a":-9223372036854775808},)"
                            R"("weights":[[3,2.5]],"slots":[255,0],"limit":null,"grid":[[-32768],[]],)"
                            R"("span":[1,2],"count":4294967295})";
  const Tally tally = Json::parse(edges).get<Tally>();
  // The minimum is spelled as a subtraction because 2147483648 is no int, and the vector's element
  // type is deduced from both values.
  EXPECT_EQ(tally.ids, (std::vector{2147483647, -2147483647 - 1}));
  EXPECT_EQ(tally.scores.at("a"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(tally.weights.at(3), 2.5f);
  EXPECT_EQ(tally.slots, (std::set<std::uint8_t>{0, 255}));
  EXPECT_FALSE(tally.limit);
  EXPECT_EQ(tally.grid.front().front(), -32768);
  EXPECT_EQ(*tally.count, 4294967295u);
}

}  // namespace
