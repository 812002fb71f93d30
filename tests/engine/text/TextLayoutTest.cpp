/*
 * Lays out short texts in several languages and checks where the lines break, which font size is
 * used and what is drawn. Most cases go through one fixture: they adjust the shared style, set a
 * text, place it in a box and read the result back from the layout's glyphs, line count, bounds
 * and font size. The handling of rich text tags and the choice of font faces are checked beside
 * it.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/base/Utf.h"
#include "engine/text/TextMaterial.h"

using testing::ElementsAre;

namespace {

class TextLayoutTest : public testing::Test {
protected:
  // The language belongs to the whole program, not to the layout, so without this a test that
  // switches it would change line breaks and faces for the tests after it.
  ~TextLayoutTest() override { Fonts::SetLanguage("en"); }

  void Place(std::string_view text, Vec2 box) {
    layout.SetText(text, style);
    layout.Place({{0, 0}, box});
  }

  // Rebuilds the lines from the glyphs: those with the same caret height are joined in the order
  // the layout lists them, and the greatest y comes first because y grows upwards. The heights are
  // compared exactly, so one line must share one caret.y. A space before a break stays in the
  // string, which is why expected lines can end in one.
  std::vector<std::string> Lines() {
    std::map<float, std::string, std::greater<>> byHeight;
    for (const Glyph& glyph : layout.glyphs()) byHeight[glyph.caret.y] += Utf::Encode(glyph.character);
    const auto lines = std::views::values(byHeight);
    return {lines.begin(), lines.end()};
  }

  TextLayout layout;
  TextStyle style{.fontSize = 40, .shrinkToFit = false};
};

TEST_F(TextLayoutTest, BreaksLinesAsEachLanguageDoes) {
  const struct {
    const char *language, *text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"en", "Was that word spicy?", 310, {"Was that word ", "spicy?"}},
      {"en", "one\ntwo", 900, {"one\n", "two"}},
      {"en", "I got <nobr>12 coins</nobr>", 200, {"I got ", "12 coins"}},
      {"ja", "きょうは天気がいいですね。", 245, {"きょうは", "天気が", "いいですね。"}},
      {"ko", "오늘은 날씨가 좋네요", 215, {"오늘은 ", "날씨가 ", "좋네요"}},
      {"zh-cn", "今天天氣，真好", 165, {"今天天", "氣，真好"}},
  };
  // Left-aligned lines take as many words as fit. The fixture's default alignment would even them
  // out, and the first case would break after "that " instead of after "word ".
  style.align = TextAlign::Left;
  for (const auto& [language, text, width, lines] : cases) {
    Fonts::SetLanguage(language);
    Place(text, {width, 1000});
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(layout.lineCount(), int(lines.size()));
  }
}

TEST_F(TextLayoutTest, CentredLinesComeOutEvenWithNoWordLeftAlone) {
  Place("Was that word spicy?", {310, 1000});
  EXPECT_THAT(Lines(), ElementsAre("Was that ", "word spicy?"));
  // The box allows 310, so a width under 250 shows that the break was moved to balance the lines
  // and not forced by lack of room.
  EXPECT_LT(layout.bounds().width(), 250);

  layout.SetText("Was that word spicy?", style);
  EXPECT_EQ(layout.Measure(310).x, layout.bounds().width());

  style.align = TextAlign::Left;
  Place("Was that word spicy?", {310, 1000});
  EXPECT_THAT(Lines(), ElementsAre("Was that word ", "spicy?"));
}

TEST_F(TextLayoutTest, WrapsFirstThenShrinksThenSplitsAWord) {
  style.shrinkToFit = true;
  Place("A little gloomy", {200, 200});
  EXPECT_EQ(layout.fontSize(), 40);
  EXPECT_EQ(layout.lineCount(), 2);

  // A single word has no space to wrap at, so the size goes down until it fits on one line.
  Place("Butterflies", {180, 200});
  EXPECT_LT(layout.fontSize(), 40);
  EXPECT_EQ(layout.lineCount(), 1);

  // Even the smallest size is too wide for 80, so the word is split. Its pieces keep within the
  // width but need more than the 30 of height, hence the overflow.
  Place("Butterflies", {80, 30});
  EXPECT_EQ(layout.fontSize(), style.minFontSize);
  EXPECT_LE(layout.bounds().width(), 80);
  EXPECT_TRUE(layout.overflows());
}

/// Too long for its box at its smallest size, a text keeps the lines that fit and ends in an ellipsis inside
/// the box; what is cut off is not drawn, and the same layout placed in a larger box shows it all again.
TEST_F(TextLayoutTest, ATextTooLongForItsBoxEndsInAnEllipsis) {
  // With the smallest size equal to the normal one nothing can shrink, so cutting is the only way
  // to fit.
  style = {.fontSize = 30, .minFontSize = 30, .ellipsis = true, .align = TextAlign::Left};
  const struct {
    const char *language, *text;
    Vec2 box;
    int lines;
  } cases[] = {
      {"en", "Miso graduated, and hugged everyone twice on the way out.", {300, 80}, 2},
      {"en", "Miso graduated, and hugged everyone twice.", {300, 30}, 1},
      {"ja", "ミソが卒業。全員を 2回ずつ だきしめて、手をふって出ていった。", {250, 80}, 2},
      {"ko", "미소 졸업! 모두를 두 번씩 안아 주고, 손을 흔들며 나갔다.", {250, 80}, 2},
      {"zh-cn", "米索畢業了，把每個人都抱了兩次，揮揮手就走了。", {250, 80}, 2},
  };
  for (const auto& [language, text, box, lines] : cases) {
    Fonts::SetLanguage(language);
    Place(text, box);
    std::u32string shown;
    for (const Glyph& glyph : layout.glyphs()) {
      // Entries whose character is 0 are skipped, so that the string ends in the ellipsis and the
      // rest can be compared with the start of the text.
      if (glyph.character != 0) shown += glyph.character;
    }
    ASSERT_TRUE(shown.ends_with(U'…')) << language << ": " << Utf::Encode(shown);
    shown.pop_back();
    // The emptiness check has to come before back(), which is undefined on an empty string.
    EXPECT_TRUE(Utf::Decode(text).starts_with(shown) && !shown.empty() && shown.back() != U' ')
        << language << ": " << Utf::Encode(shown);
    EXPECT_EQ(layout.lineCount(), lines) << language;
    EXPECT_EQ(layout.fontSize(), 30) << language;
    EXPECT_FALSE(layout.overflows()) << language;
    EXPECT_LE(layout.bounds().width(), box.x) << language;
    // The text is not set again here: the cut must not have removed anything from the layout
    // itself.
    layout.Place({{0, 0}, {4000, 1000}});
    EXPECT_EQ(layout.lineCount(), 1) << language;
    EXPECT_EQ(layout.glyphs().back().character, Utf::Decode(text).back()) << language;
  }
  // Without it the text still leaves its box, as before.
  style.ellipsis = false;
  Place("Miso graduated, and hugged everyone twice.", {300, 30});
  EXPECT_TRUE(layout.overflows());
}

TEST_F(TextLayoutTest, FitsABoxOfItsOwnMeasure) {
  style.shrinkToFit = true;
  style.characterSpacing = 3;
  layout.SetText("Was that word spicy, or only a little <size=150%>warm</size>?", style);
  const Vec2 size = layout.Measure(400);
  // The second corner is the first one plus the measured size, so the box has no room to spare.
  // Since shrinking is on, a measure that came out too small would show as a font size below 40.
  layout.Place({{10, 10}, size + 10.0f});
  EXPECT_EQ(layout.fontSize(), 40);
  EXPECT_NEAR(layout.bounds().min.x, 10, 0.01);
  EXPECT_NEAR(layout.bounds().min.y, 10, 0.01);
}

TEST_F(TextLayoutTest, TagsStyleTheCharactersBetweenThem) {
  TextMaterial::Define("test gold", {.outlineWidth = 4});
  Place("a<color=#FF0000>b <size=200%>b</size></color><material=\"test gold\">c</material>", {0, 0});
  // Tags leave no glyph behind, so the indexes below are 0 for a, 1 for b, 2 for the space, 3 for
  // the larger b and 4 for c.
  ASSERT_THAT(Lines(), ElementsAre("ab bc"));
  const auto glyphs = layout.glyphs();
  const auto height = [&](int i) { return glyphs[i].corners[1].y - glyphs[i].corners[0].y; };
  EXPECT_FALSE(glyphs[0].color);
  EXPECT_EQ(glyphs[1].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(glyphs[2].isVisible);
  EXPECT_NEAR(height(3), 2 * height(1), 0.01);
  EXPECT_FALSE(glyphs[4].color);
  EXPECT_EQ(layout.style(4).material->outlineWidth, 4);
}

TEST(RichTextTest, UntrustedAndMalformedTagsAreShownAsTyped) {
  // Escaped text has to survive inside a real tag: only the outer colour tag may disappear.
  for (const char* text : {"<size=900%>me</size>", "<lt>", "<<color=red>>", "<sprite=0>"}) {
    EXPECT_EQ(RichText::Strip("<color=red>" + RichText::Escape(text) + "</color>"), text);
  }
  // These are not escaped, yet none is a valid tag: a value that cannot be read or a sprite number
  // that is not accepted leaves the text as it was.
  for (const char* text : {"a < b > c", "<color=nope>", "<size=nan>", "<sprite=99>", "I <3 you", "<>"}) {
    EXPECT_EQ(RichText::Strip(text), text);
  }
}

TEST_F(TextLayoutTest, FontsFallBackAndKnowWhatTheyCannotDraw) {
  EXPECT_TRUE(Fonts::CanDraw("Plum ことば 낱말 詞彙 ♪"));
  EXPECT_TRUE(Fonts::CanDraw(""));
  // One character without a face makes the whole string undrawable. A line break counts as such a
  // character too, although the layout accepts it.
  EXPECT_FALSE(Fonts::CanDraw("hi \U0001F99C"));
  EXPECT_FALSE(Fonts::CanDraw("two\nlines"));

  // Chinese and Japanese share the code point of 骨 but write it differently, so the face has to
  // follow the language. FaceFor returns a reference, so comparing addresses tells whether it is
  // the same face.
  const FontFace* japanese = &Fonts::FaceFor(U'骨', FontWeight::Bold);
  Fonts::SetLanguage("zh-cn");
  EXPECT_NE(&Fonts::FaceFor(U'骨', FontWeight::Bold), japanese);
}

}  // namespace
