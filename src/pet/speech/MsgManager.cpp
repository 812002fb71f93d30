/*
 * Sorts the speech lines by context type at setup, then picks and fills one for a given situation.
 * ChooseSerif gathers the fitting lines with the best score, draws one and, if it is about an
 * eaten word, stores that word in the context. Format reads the word from there, so it must get
 * the context that ChooseSerif has changed, not an earlier copy. The index keeps pointers into the
 * tables, which therefore have to stay in place.
 */
#include "pet/speech/MsgManager.h"

#include <unicode/uchar.h>

#include <limits>

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/text/RichText.h"

namespace {

/// An empty list allows everything.
bool Allows(const auto& list, const auto& value) {
  return list.empty() || std::ranges::count(list, value) > 0;
}

bool FitsSpeaker(const SerifBase& line, const CharaInfo& speaker) {
  // The speaker must have all the type flags of the line. Further flags of the speaker do not rule
  // the line out, but they lower its score in ChooseSerifCandidates.
  return HasAll(speaker.type, line.charaType) && Allows(line.targetCharas, speaker.key) &&
         (line.charaCategory == CharaCategory::Common || line.charaCategory == speaker.category);
}

bool FitsReward(const SerifBase& line, const std::optional<QorvReward>& reward) {
  const bool takesAnyType = line.rewardType == RewardType::None;
  if (!reward) return takesAnyType && line.rewardIds.empty();
  return (takesAnyType || line.rewardType == reward->rewardType()) &&
         Allows(line.rewardIds, reward->rewardId);
}

/// The eaten words that the line could be about.
std::vector<const Vorla*> Topics(const SerifBase& line, const OneCharaData& speaker) {
  std::vector<const Vorla*> topics;
  for (const int vorlaId : speaker.vorlaIds()) {
    const Vorla* vorla = Defines().FindVorla(vorlaId);
    if (vorla && vorla->paramType == line.qorvType && vorla->category == line.qorvCategory)
      topics.push_back(vorla);
  }
  return topics;
}

// A line about a word needs a matching eaten one, and a line with the player's name needs a player
// who has changed it.
bool Fits(const SerifBase& line, const MsgContext& context, const CharaInfo& speaker) {
  // HasAll takes its arguments the other way round than in FitsSpeaker: here the line must cover
  // what the context sets, so an unset period or friendship fits any line.
  return FitsSpeaker(line, speaker) && FitsReward(line, context.reward) &&
         HasAll(line.periodOfTime, context.periodOfTime) &&
         (line.qorvType == ParamType::None || !Topics(line, *context.chara).empty()) &&
         HasAll(line.friendShip, context.friendShip) &&
         (!line.hasPlayerName || SaveManager::Instance().user().hasNameChanged);
}

std::string Capitalized(std::string_view text) {
  std::u32string letters = Utf::Decode(text);
  if (!letters.empty()) letters[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(letters[0])));
  return Utf::Encode(letters);
}

/// Players' names are shown as typed, whatever tags they hold.
std::string Fill(const std::string& key, const MsgContext& context) {
  // The texts rely on this order: default name, eaten word, reward, player, friend, number. An
  // absent word or reward is passed as empty text, so the places after it do not shift.
  const std::string text = Localize(
      key, context.chara->charaInfo()->defaultName(), context.hasVorla() ? context.vorla->word() : "",
      context.hasReward() ? context.reward->rewardName() : "", RichText::Escape(context.playerNickname()),
      RichText::Escape(context.friendNickname), context.intValue);
  return Defines().localization.curent().langCode == "en" ? Capitalized(text) : text;
}

}  // namespace

void MsgManager::Setup() {
  for (const SerifTable* table : Defines().serifTables()) {
    for (const SerifBase& line : *table) {
      // The first line with an id wins; a later one is logged and enters neither the list nor the
      // index by context.
      if (!serifId2Serif.emplace(line.serifId, &line).second) {
        Log::Error("the line id {} is used twice", line.serifId);
        continue;
      }
      allSerifs.push_back(&line);
      // The index is checked by at(), so a context type outside 0 to 28 throws instead of writing
      // past the array.
      _contextType2serifs.at(ToInt(line.contextType)).push_back(&line);
    }
  }

  const NarrationTable& narrations = Defines().narrationTable;
  affectionNarration = narrations.Find(Narration::AffectionId);
  giftReceiveNarration = narrations.Find(Narration::GiftReceiveId);
  refuseNarration = narrations.Find(Narration::RefuseId);
  tryAccessoryNarration = narrations.Find(Narration::TryAccessoryId);
  endChangeAccNarration = narrations.Find(Narration::EndChangeAccId);
}

std::vector<const SerifBase*> MsgManager::ChooseSerifCandidates(const MsgContext& context) const {
  const CharaInfo& speaker = *context.chara->charaInfo();
  std::vector<const SerifBase*> candidates;
  int best = std::numeric_limits<int>::min();
  for (const SerifBase* line : _contextType2serifs.at(ToInt(context.type))) {
    // The distance counts the type flags in which line and speaker differ. At priority 10, a line
    // with exactly the speaker's flags scores 10, and one that lacks a single flag of them scores
    // 9.
    const int score = line->priority() - HammingDistance(line->charaType, speaker.type);
    if (score < best || !Fits(*line, context, speaker)) continue;
    // The exchange returns the old best. Fitting lines that score 3, 5 and 5 leave only the two
    // fives: the first of them clears the list, the second equals the best and joins it.
    if (score > std::exchange(best, score)) candidates.clear();
    candidates.push_back(line);
  }
  return candidates;
}

const SerifBase* MsgManager::ChooseSerif(MsgContext& context) const {
  const std::vector<const SerifBase*> candidates = ChooseSerifCandidates(context);
  if (candidates.empty()) return nullptr;
  const SerifBase* line = Random::Pick(candidates);
  ChooseVorla(*line, context);
  return line;
}

void MsgManager::ChooseVorla(const SerifBase& line, MsgContext& context) {
  if (line.qorvType == ParamType::None) return;
  const std::vector<const Vorla*> topics = Topics(line, *context.chara);
  if (!topics.empty()) context.vorla = Random::Pick(topics);
}

std::string MsgManager::Format(const SerifBase& line, const MsgContext& context) const {
  return Fill(line.key(), context);
}

std::string MsgManager::Format(const Narration& narration, const MsgContext& context) const {
  return Fill(narration.key(), context);
}
