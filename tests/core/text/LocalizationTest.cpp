/*
 * Checks how text is looked up by language, filled with arguments, fitted with Korean particles
 * and put on labels. The fixture holds a small table of its own, and the free lookup functions
 * answer from it while the fixture lives. Tests that provoke a fault take it out of the shared
 * faults list with std::exchange and compare it there.
 */
#include <gmock/gmock.h>

#include "core/defines/DefineManager.h"
#include "core/text/KoreanParticles.h"
#include "core/text/LocalizationManager.h"
#include "core/text/LocalizedComponents.h"
#include "engine/text/UIText.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public EngineTest {
protected:
  // The columns after the key are English, Japanese, Korean and Chinese. "twice" stands in both
  // sheets, and the later one wins: English reads "second", not "first".
  LocalizationManager texts{{
      {{{"hello", "Hello", "やあ", "안녕", "哈囉"}, {"twice", "first", "", "", ""}}},
      {{{"twice", "second", "", "", ""}, {"logo", "icon/coin", "icon/gem", "icon/nothing", ""}}},
  }};
};

TEST_F(LocalizationTest, StartsInJapaneseAndHasNoFallbackLanguage) {
  EXPECT_EQ(Localize("hello"), "やあ");
  // The key exists, but its Japanese cell is empty, so the result is empty and the English text is
  // not borrowed.
  EXPECT_EQ(Localize("twice"), "");
  texts.SetLanguage("zh-cn");
  EXPECT_EQ(Localize("hello"), "哈囉");
  texts.SetLanguage("fr");
  EXPECT_EQ(Localize("hello"), "");
  texts.SetLanguage("en");
  EXPECT_EQ(Localize("twice"), "second");
}

TEST_F(LocalizationTest, OnlyARequiredKeyIsAFaultWhenMissing) {
  EXPECT_EQ(LocalizeOr("absent", "-"), "-");
  EXPECT_FALSE(LocalizeSprite("absent"));
  EXPECT_TRUE(faults.empty());

  // With an argument the lookup hands back the key itself, while Format on the manager throws.
  // Both leave a fault, in call order.
  EXPECT_EQ(Localize("absent", 1), "absent");
  EXPECT_THROW(texts.Format("gone", 1), std::out_of_range);
  EXPECT_THAT(std::exchange(faults, {}), ElementsAre("missing text: absent", "missing text: gone"));
}

TEST_F(LocalizationTest, PicturesFollowTheLanguage) {
  // Korean names a picture that cannot be found and Chinese names none; both end at the default
  // passed in.
  for (const auto& [language, name] :
       {std::pair{"en", "icon/coin"}, {"ja", "icon/gem"}, {"ko", "icon/heart"}, {"zh-cn", "icon/heart"}}) {
    texts.SetLanguage(language);
    EXPECT_EQ(texts.GetSprite("logo", "icon/heart").name(), name);
  }
}

TEST_F(LocalizationTest, FillsPlaceholders) {
  struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* text;
  };
  // Indexes pick the argument, so {1} may come before {0}. Inserted text is not scanned again,
  // which is why an argument "{1}" stays as it is.
  for (const Case& one : std::vector<Case>{
           {"{1} No.{0}", {12345, "ねこ"}, "ねこ No.12345"},
           {"{0,number,#,##0} at {1,number,00}, ×{2}", {1234567, 5, 1.2f}, "1,234,567 at 05, ×1.2"},
           {"{0,plural,one{a day} other{# days}}", {1}, "a day"},
           {"{0,plural,one{a day} other{# days}}", {3}, "3 days"},
           {"It's '{0}'", {"{1}"}, "It's '{1}'"},
       }) {
    EXPECT_EQ(FormatText(one.pattern, one.args), one.text);
  }
  EXPECT_EQ(FormatText("{0", {}), "{0");
  EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("cannot format")));
}

TEST_F(LocalizationTest, KoreanParticlesFollowTheNameBeforeThem) {
  struct Case {
    const char *pattern, *name, *text;
  };
  // A final consonant takes 이, 은, 을 or 과, and an open syllable 가, 는, 를 or 와. 달 ends in ㄹ, so it
  // takes 로 yet still 은. Digits go by their Korean reading: 12 ends open and 13 closed. After
  // Latin letters or a bracket the marker stays unresolved.
  for (const Case& one : std::vector<Case>{
           {"{0}(이)가 떠났어요", "하나더바구니", "하나더바구니가 떠났어요"},
           {"{0}(이)가 떠났어요", "곰", "곰이 떠났어요"},
           {"{0}이(가) {0}(으)로", "곰", "곰이 곰으로"},
           {"{0}(으)로 {0}은(는)", "달", "달로 달은"},
           {"{0}(으)로 {0}을(를) {0}과(와)", "나비", "나비로 나비를 나비와"},
           {"상품 {0}은(는)", "12", "상품 12는"},
           {"상품 {0}은(는)", "13", "상품 13은"},
           {"{0}(이)가", "Bob", "Bob(이)가"},
           {"({0})", "(이)가", "((이)가)"},
       }) {
    EXPECT_EQ(FormatText(one.pattern, std::vector<FormatArg>{one.name}), one.text) << one.name;
  }
  EXPECT_EQ(ResolveKoreanParticles("고양이이(가) 왔다"), "고양이가 왔다");
}

TEST_F(LocalizationTest, ALabelKeepsItsTextUnlessItsKeyApplies) {
  const auto addLabel = [&](const char* key, bool setOnStart) -> Node& {
    Node& node = scene.AddChild(key);
    node.Add<UIText>().SetText("designed");
    node.Add<LocalizedText>(key).setOnStart = setOnStart;
    return node;
  };
  Node& eager = addLabel("hello", true);
  Node& lazy = addLabel("hello", false);
  Node& broken = addLabel("absent", true);
  // The labels apply their keys while frames run, so the checks must come after this.
  Frames(2);

  EXPECT_EQ(eager.Get<UIText>()->text(), "やあ");
  EXPECT_EQ(lazy.Get<UIText>()->text(), "designed");
  EXPECT_EQ(lazy.Get<LocalizedText>()->text(), "やあ");
  EXPECT_EQ(broken.Get<UIText>()->text(), "designed");
  EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("absent")));
}

TEST_F(LocalizationTest, LoadingTheGamesContentDoesNotOustAStandIn) {
  const LocalizationDefines& settings = Defines().localization;
  EXPECT_EQ(Localize("hello"), "やあ");
  EXPECT_EQ(settings.curent().langCode, "ja");
  EXPECT_EQ(settings.curent().Localize(), "undefined");
  // Comparing addresses proves that an unknown code yields the default entry itself, unlike the
  // text lookup, which gives an empty string.
  EXPECT_EQ(&settings.GetLocalization("fr"), &settings.defaultLanguage);
}

}  // namespace
