/*
 * Builds localization keys from the ids of words, pet reactions and graduation rows, and looks the
 * texts up each time they are asked for. Where a text has one version per axis, PickAxis chooses
 * which axis of the given type is used. Choosing the words on offer joins two tables: validRows
 * filters its own rows by the reactions it reads through Defines(), and by whether those reactions
 * have lines.
 */
#include "core/tables/Vorla.h"

#include "core/defines/DefineManager.h"
#include "core/text/Localize.h"
#include "engine/base/Random.h"

namespace {

std::optional<int> PickAxis(ParamType type) {
  std::vector<int> axes;
  for (int axis = 0; axis < AxisCount; ++axis) {
    if (HasAxis(type, axis)) axes.push_back(axis);
  }
  // Pick runs only when there is at least one axis. The draw is made anew on each call, so the
  // same type can give another axis next time.
  return axes.empty() ? std::nullopt : std::optional(Random::Pick(axes));
}

}  // namespace

std::string Vorla::wordKey() const {
  return fmt::format("qorv_{}_word", vorlaId);
}

std::string Vorla::tweetKey(int axis) const {
  return fmt::format("qorv_{}{}_tweet", vorlaId, ParamTypeFromIndex(axis));
}

std::string Vorla::word() const {
  return LocalizeOr(wordKey(), "？？？");
}

std::string Vorla::tweet(int axis) const {
  return LocalizeOr(tweetKey(axis));
}

std::optional<std::string> Vorla::GetTweet(ParamType type) const {
  const auto axis = PickAxis(type);
  return axis ? std::optional(tweet(*axis)) : std::nullopt;
}

std::string Vorla::ToString() const {
  return fmt::format("{}({}, {})", word(), phase, category);
}

std::string QorvReaction::serifKey() const {
  return fmt::format("qorv_{}{}_serif", vorlaId, type);
}

std::string QorvReaction::messageKey() const {
  return fmt::format("qorv_{}{}_msg", vorlaId, type);
}

std::string QorvReaction::reactionSerif() const {
  return LocalizeOr(serifKey());
}

std::string QorvReaction::reactionMessage() const {
  return LocalizeOr(messageKey());
}

std::string QorvReaction::ToString() const {
  return fmt::format("QorvReaction({}-{})", reactionId, vorlaId);
}

const QorvReaction* QorvReactionTable::FindFor(int vorlaId, ParamType petType) const {
  // The types need only overlap, so one row written for two axes answers pets of either.
  return FindIf([&](const QorvReaction& row) { return row.vorlaId == vorlaId && HasAny(row.type, petType); });
}

void Digest(Param& personality, const Vorla& vorla, const QorvReaction& reaction) {
  personality.Add(Param(vorla.paramType));
  personality.Add(reaction.param());
}

bool CheckVorlaValidation(const Vorla& vorla, const QorvReactionTable& reactions) {
  const auto answers = reactions.WhereByVorlaId(vorla.vorlaId);
  // A missing key gives an empty string here, so an absent line counts as speechless just like a
  // blank one.
  const auto isSpeechless = [](const QorvReaction* answer) { return answer->reactionSerif().empty(); };
  // none_of is true for an empty list, so the separate emptiness test is what turns away a word
  // without reactions.
  return vorla.vorlaId > 0 && !answers.empty() && std::ranges::none_of(answers, isSpeechless);
}

const std::vector<const Vorla*>& VorlaTable::validRows() const {
  // An empty list means "not worked out yet", so the filter runs again on each call until a row
  // passes.
  if (_validRows.empty()) {
    _validRows = Where([](const Vorla& row) { return CheckVorlaValidation(row, Defines().reactionTable); });
  }
  return _validRows;
}

std::string PersonalDaignosis::messageKey() const {
  return fmt::format("pd_{}", key);
}

std::string PersonalDaignosis::message() const {
  return LocalizeOr(messageKey(), "...");
}

std::string PersonalDaignosis::ToString() const {
  return fmt::format("{}_{}({})", key, type, message());
}

std::string GraduateQorvWord::messageKey(int axis) const {
  // Axis 2 of key 7 gives "grad_qorv_word_7_m". The letters follow the axis order, and at() throws
  // for an axis outside 0 to 4.
  return fmt::format("grad_qorv_word_{}_{}", key, std::string_view("ldmyc").at(axis));
}

std::string GraduateQorvWord::message(int axis) const {
  return LocalizeOr(messageKey(axis));
}

std::optional<std::string> GraduateQorvWord::GetMessage(ParamType type) const {
  const auto axis = PickAxis(type);
  return axis ? std::optional(message(*axis)) : std::nullopt;
}

std::string GraduateQorvWord::ToString() const {
  return fmt::format("{}_{}({})", key, category, message(0));
}
