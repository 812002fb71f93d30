/*
 * Reads the game's sources as tokens and reports the literals that name a missing text, picture or
 * sound. It goes over the files twice: first to learn from the declarations which parameters take
 * a text key, then to judge each literal by where it stands and how it looks. Both passes use the
 * same walk, which keeps track of the call and the argument that a token belongs to. Functions are
 * told apart by name and position alone, so all that share a name share their key parameters.
 */
#include "SourceScan.h"

#include "Tokens.h"

namespace {

struct SourceFile {
  std::string name;
  std::vector<Token> tokens;
};

// A function's name, and the position of one of its parameters.
using Parameter = std::pair<std::string, int>;

// Compares in lower case, so `headerKey` and `_HeaderKey` both match, while a plain `key` does
// not.
bool NamesTextKey(std::string_view name) {
  static constexpr std::array Endings = {
      "textkey",    "headerkey", "contentkey", "titlekey",      "labelkey", "messagekey", "msgkey", "bodykey",
      "captionkey", "namekey",   "valuekey",   "annotationkey", "yeskey",   "nokey",      "okkey"};
  std::string lower(name);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return std::ranges::any_of(Endings, [&](const char* ending) { return lower.ends_with(ending); });
}

std::vector<SourceFile> ReadSources(const Path& folder) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    // The name starts with the scanned folder itself, as in `src/engine/...`, which is the form
    // that ShowsTexts compares with. A file that cannot be read counts as empty.
    files.push_back({path.lexically_relative(folder.parent_path()),
                     Tokenize(FileSystem::Current().Read(path).value_or(""))});
  }
  std::ranges::sort(files, {}, &SourceFile::name);
  return files;
}

// Calls `visit(previous, token, next, parameter, index)`; the parameter is the one the token is passed to.
void Walk(const SourceFile& file, auto visit) {
  // The outermost entry has no name and is never popped, so `open.back()` is valid even where
  // brackets do not pair up. The first and the last token are not visited themselves, which gives
  // each visited one a neighbour on both sides.
  std::vector<Parameter> open = {{}};
  for (size_t i = 1; i + 1 < file.tokens.size(); ++i) {
    const Token& token = file.tokens[i];
    const Token& previous = file.tokens[i - 1];
    // Braces and square brackets open a nameless entry, so that their commas do not count for the
    // call around them: in `Show(a, {b, c}, "x")` the literal is passed to parameter 2 of Show.
    if (token.IsOneOf("({[")) open.emplace_back(token.IsOneOf("(") ? previous.text : "", 0);
    if (token.IsOneOf(")}]") && open.size() > 1) open.pop_back();
    if (token.IsOneOf(",")) ++open.back().second;
    visit(previous, token, file.tokens[i + 1], open.back(), i);
  }
}

// Steps over one `&` or `*` before the name, so `std::string& titleKey` and `const char* titleKey`
// both count. Needs `at` to be at least 1, which Walk grants.
bool FollowsTextType(const std::vector<Token>& tokens, size_t at) {
  const std::string& type = tokens[at >= 2 && tokens[at - 1].IsOneOf("&*") ? at - 2 : at - 1].text;
  return type == "string" || type == "string_view" || type == "char";
}

std::set<Parameter> FindKeyParameters(const std::vector<SourceFile>& files) {
  std::set<Parameter> parameters = {{"Localize", 0}, {"LocalizeSprite", 0}};
  for (const SourceFile& file : files) {
    Walk(file, [&](const Token&, const Token& token, const Token&, const Parameter& parameter, size_t at) {
      // Without a function name the token stands in braces or at the top level, and is a field or
      // a variable but no parameter.
      if (parameter.first.empty() || token.kind != Token::Word || !NamesTextKey(token.text)) return;
      if (FollowsTextType(file.tokens, at)) parameters.insert(parameter);
    });
  }
  return parameters;
}

// The manager's own `Get("key")` and `Format("key", ...)`; `Get` with a default may name an absent key.
bool IsManagerLookup(const std::vector<Token>& tokens, size_t at) {
  // In `Local().Get("title")` the literal is token `at`, Get stands two tokens before it and Local
  // six.
  if (at < 6 || tokens[at - 6].text != "Local") return false;
  return tokens[at - 2].text == "Format" || (tokens[at - 2].text == "Get" && tokens[at + 1].IsOneOf(")"));
}

// "help_" for "help_first_0"; empty for a single word.
std::string_view FamilyOf(std::string_view key) {
  // Without an underscore `find` gives npos, and npos + 1 wraps to 0, which makes the result
  // empty.
  return key.substr(0, key.find('_') + 1);
}

// Tells text keys by their looks, which also finds those that wait in a table or pass through a lambda.
class KeyLooks {
public:
  explicit KeyLooks(const LocalizationManager& texts) {
    for (const LocalizationTable& table : texts.GetAllTables()) {
      for (const LocalizationData& row : table) {
        // The sets hold views of the keys and no copies, so the texts must outlive this object.
        // The key `help_first_0` adds the family `help_` and the stem `first_0`.
        _families.insert(FamilyOf(row.key));
        _stems.insert(std::string_view(row.key).substr(FamilyOf(row.key).size()));
      }
    }
  }

  bool Match(std::string_view text) const {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // A text that ends in an underscore is a beginning to which the code adds the rest, so it
    // cannot be looked up as it is.
    if (FamilyOf(text).empty() || text.ends_with('_') || !std::ranges::all_of(text, isPlain)) return false;
    return std::islower(static_cast<unsigned char>(text.front())) && _families.contains(FamilyOf(text)) &&
           !_stems.contains(text);
  }

private:
  std::set<std::string_view> _families;
  // A stem, such as an achievement's id, is a key only once the code has put a word before it.
  std::set<std::string_view> _stems;
};

// The others name files, statistics and events in snake case.
bool ShowsTexts(const SourceFile& file) {
  static constexpr std::array Others = {"src/engine/", "src/backend/", "src/core/content/",
                                        "src/store/analytics/"};
  return std::ranges::none_of(Others, [&](const char* folder) { return file.name.starts_with(folder); });
}

// Turns off only the judgement by looks; a literal that counts as a key for another reason is
// still required.
bool MayBeAbsent(const Parameter& parameter) {
  return parameter.first == "LocalizeOr" || parameter.first == "HasText";
}

}  // namespace

void CheckSources(const Path& sourceFolder, const Assets& assets, const LocalizationManager& texts,
                  ContentReport& report) {
  const std::vector<SourceFile> files = ReadSources(sourceFolder);
  // Must be complete before the first literal is judged, since a call may stand in a file that
  // sorts before the declaration.
  const std::set<Parameter> keyParameters = FindKeyParameters(files);
  const KeyLooks keyLooks(texts);
  for (const SourceFile& file : files) {
    Walk(file, [&](const Token& previous, const Token& token, const Token& next, const Parameter& parameter,
                   size_t at) {
      // Beside a `+` a literal is only a part of a name, and before a `?` it belongs to a
      // condition.
      if (token.kind != Token::Literal || token.text.empty() || previous.IsOneOf("+") || next.IsOneOf("+?"))
        return;
      const ContentPlace place{file.name, token.line};
      const bool isAssigned = previous.IsOneOf("=") && at >= 2 && NamesTextKey(file.tokens[at - 2].text);
      const bool looksLikeKey = ShowsTexts(file) && !MayBeAbsent(parameter) && keyLooks.Match(token.text);
      // Goes first, so a literal that looks like an asset's name is never looked up as a text.
      if (assets.LooksLikeName(token.text)) {
        report.Require(assets.HasPicture(token.text) || assets.HasSound(token.text), place,
                       "missing picture or sound {}", token.text);
      } else if (isAssigned || looksLikeKey || keyParameters.contains(parameter) ||
                 IsManagerLookup(file.tokens, at)) {
        report.Require(texts.ContainsKey(token.text), place, "missing text {}", token.text);
      }
    });
  }
}
