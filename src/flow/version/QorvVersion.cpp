/*
 * Turns version text into a stage and three numbers, and orders versions by a single weight. The
 * constructor and TryParse share one reader, which fills in what it can and lists the problems:
 * the constructor logs them and keeps the partial result, while TryParse gives nothing if there
 * are any.
 */
#include "flow/version/QorvVersion.h"

#include <charconv>

#include "engine/base/Log.h"

namespace {

std::optional<VerType> ParseStage(std::string_view word) {
  // The parameters are unsigned because std::tolower is undefined for negative char values other
  // than EOF.
  const auto isSameLetter = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  for (const auto& stage : EnumEntries<VerType>) {
    if (std::ranges::equal(word, stage.name, isSameLetter)) return stage.value;
  }
  return std::nullopt;
}

/// Takes the text up to the next dot.
std::optional<int> TakeNumber(std::string_view& numbers) {
  const std::string_view digits = numbers.substr(0, numbers.find('.'));
  // Drops the dot as well: "1.2.3" gives 1 and leaves "2.3". The last number has no dot after it,
  // so the length is capped at what remains.
  numbers.remove_prefix(std::min(digits.size() + 1, numbers.size()));
  int value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
  // The whole piece must be a number: "3a" and an empty piece are both refused.
  return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

/// Reads what it can into `version`, and returns what was wrong with the rest.
std::vector<std::string_view> Read(std::string_view text, QorvVersion& version) {
  const size_t dash = text.find('-');
  // More than one dash is refused before any field is written, so the version keeps its defaults.
  if (dash != text.rfind('-')) return {"不正なバージョンフォーマットです: "};
  const auto stage = dash == text.npos ? VerType::Release : ParseStage(text.substr(0, dash));
  if (!stage) return {"不正なバージョン prefix です: "};
  version.type = *stage;

  std::vector<std::string_view> problems;
  std::string_view numbers = dash == text.npos ? text : text.substr(dash + 1);
  for (int* field : {&version.major, &version.minor, &version.build}) {
    const auto number = TakeNumber(numbers);
    if (!number) problems.emplace_back("不正な引数: ");
    *field = number.value_or(0);
  }
  return problems;
}

// The order holds while major, minor and build each stay below 100. Within one stage 1.2.3 adds
// 10203 and 1.1.9 adds 10109, so the first is higher by 94.
int64_t Weight(const QorvVersion& version) {
  return ((ToInt(version.type) * int64_t{100} + version.major) * 100 + version.minor) * 100 + version.build;
}

}  // namespace

QorvVersion::QorvVersion(std::string_view text) {
  for (const std::string_view problem : Read(text, *this)) Log::Error("{}{}", problem, text);
}

std::optional<QorvVersion> QorvVersion::TryParse(std::string_view text) {
  QorvVersion version;
  return Read(text, version).empty() ? std::optional(version) : std::nullopt;
}

int QorvVersion::CompareTo(const QorvVersion& other) const {
  return static_cast<int>(Weight(*this) - Weight(other));
}

std::string QorvVersion::ToNoPrefixString() const {
  return fmt::format("{}.{}.{}", major, minor, build);
}
