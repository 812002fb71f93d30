/*
 * Tests two text rules of the pet list: which names a player may give, and how the words a pet has
 * eaten are laid out and coloured.
 */
#include <gtest/gtest.h>

#include "core/defines/DefineManager.h"
#include "pet/list/CharaNameEditPopup.h"
#include "pet/list/CharacterPopup.h"

namespace {

TEST(CharacterList, NamesAreJudgedByWidthAndContent) {
  using enum CharaNameEditPopup::Verdict;
  // Length goes by width, not by number of characters: three kana with four letters pass, four
  // kana with three letters do not, though both have seven characters.
  const std::pair<std::string, CharaNameEditPopup::Verdict> cases[] = {
      {"あいうえおか", Accepted},
      {"あいうえおかき", WrongLength},
      {"Marmaladey", Accepted},
      {"あいうabcd", Accepted},
      {"あいうえabc", WrongLength},
      {"가나다라마바사", WrongLength},
      {"あ", WrongLength},
      {"", WrongLength},
      {"Mo]", Banned},
      {"Mo\U0010FFFD", Undrawable},
      {"a" + Defines().ngWordTable[0].word, Banned}};
  for (const auto& [name, verdict] : cases) EXPECT_EQ(CharaNameEditPopup::Judge(name), verdict) << name;
}

TEST(CharacterList, TheFavouriteAndTheHookStandOut) {
  OneCharaData snail;
  snail.SetCurrentCharacterKey("03_snail");
  snail.likeId = 102;
  // The id 99999 has no word and must vanish from the text without leaving a stray separator. The
  // favourite 102 turns red with hearts and the hook 901 green.
  for (const int id : {101, 99999, 102, 901}) snail.EatVorla(id);
  const auto word = [](int id) { return Defines().FindVorla(id)->word(); };
  EXPECT_EQ(CharacterPopup::EatenWordsText(snail),
            fmt::format("<nobr>{0}</nobr>{3}<nobr><color=red>♡{1}♡</color></"
                        "nobr>{3}<nobr><color=#22aa22>{2}</color></nobr>",
                        word(101), word(102), word(901), Localize("menu_list_word_separator")));
}

}  // namespace
