#include <gmock/gmock.h>

#include "engine/base/Json.h"

namespace {

VORLAPET_ENUM(Mood, None = -1, Calm, Giddy = 0x10, Silly = 16, Sleepy)
VORLAPET_FLAGS(Taste, Sweet = 1, Sour = 2)

struct Snack {
  int friend_ = 7;
  Mood mood = Mood::Calm;
  std::vector<Taste> tastes;
  std::optional<Vec2> at;
  VORLAPET_FIELDS(friend_, mood, tastes, at)
};

TEST(Enum, NamesFollowTheDeclaration) {
  EXPECT_EQ(EnumName(Mood::Calm), "Calm");
  EXPECT_EQ(fmt::format("{}", Mood::Silly), "Giddy");
  EXPECT_EQ(EnumName(Mood{99}), "99");
  EXPECT_EQ(ParseEnum<Mood>("Sleepy"), Mood::Sleepy);
  EXPECT_EQ(ParseEnum<Mood>("Calm|Giddy"), std::nullopt);
  EXPECT_EQ(ParseEnum<Taste>("Sweet|Sour"), Taste::Sweet | Taste::Sour);
}

TEST(Json, RecordsKeepTheirKeysAndOrder) {
  const auto snack = Json::parse(R"({"tastes":["Sweet|Sour","Sour"],"at":[1,2]})").get<Snack>();
  EXPECT_EQ(Json(snack).dump(), R"({"friend":7,"mood":"Calm","tastes":[3,"Sour"],"at":[1.0,2.0]})");
}

TEST(Json, ErrorsNameTheKey) {
  for (const char* text : {R"({"mood":"Grumpy"})", R"({"moody":1})", R"({"mood":[]})"}) {
    EXPECT_THAT([&] { Json::parse(text).get<Snack>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("mood")));
  }
}

// Converted, a number past its field's type would wrap or be undefined; a fraction within it truncates.
TEST(Json, NumbersThatTheFieldCannotHoldAreBadInput) {
  for (const char* text : {R"({"friend":3.3e10})", R"({"friend":-2147483649})", R"({"friend":1e300})",
                           R"({"mood":4294967296})", R"({"at":[1e39,0]})"}) {
    EXPECT_THAT([&] { Json::parse(text).get<Snack>(); }, testing::Throws<std::runtime_error>()) << text;
  }
  EXPECT_EQ(Json::parse(R"({"friend":2147483647.5})").get<Snack>().friend_, 2147483647);
  EXPECT_EQ(Json::parse(R"({"friend":-2147483648})").get<Snack>().friend_, -2147483648);
}

}  // namespace
