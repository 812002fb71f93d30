/*
 * Cuts C++ source into words, string literals and single signs, each with the line it starts on.
 * The loop in Tokenize either skips a stretch that is no token or reads one token, then drops that
 * many letters from the front. Both steps take at least one letter, which is what ends the loop.
 */
#include "Tokens.h"

namespace {

bool IsWordLetter(unsigned char letter) {
  return std::isalnum(letter) || letter == '_';
}

size_t LengthThrough(std::string_view text, std::string_view end) {
  const size_t at = text.find(end, 2);
  return at == text.npos ? text.size() : at + end.size();
}

size_t QuotedLength(std::string_view text) {
  // A backslash takes the next letter along, so the inner quote of `"a\"b"` does not end it and
  // the length is 6. The `min` covers text that ends before its closing quote.
  size_t length = 1;
  while (length < text.size() && text[length] != text.front()) length += text[length] == '\\' ? 2 : 1;
  return std::min(length + 1, text.size());
}

size_t WordLength(std::string_view text) {
  // Keeps `1'000` in one piece; otherwise its quote would be taken for the start of a character
  // literal.
  const bool isNumber = std::isdigit(static_cast<unsigned char>(text.front()));
  const auto belongs = [&](char letter) { return IsWordLetter(letter) || (isNumber && letter == '\''); };
  return std::ranges::find_if_not(text, belongs) - text.begin();
}

// The length of what starts the text when it is no token; else 0.
size_t SkippedLength(std::string_view text) {
  if (text.starts_with("//")) return LengthThrough(text, "\n");
  if (text.starts_with("/*")) return LengthThrough(text, "*/");
  if (text.starts_with("R\""))
    return LengthThrough(text, fmt::format("){}\"", text.substr(2, text.find('(') - 2)));
  if (text.starts_with('\'')) return QuotedLength(text);
  return std::isspace(static_cast<unsigned char>(text.front())) ? 1 : 0;
}

size_t ReadToken(std::string_view text, int line, std::vector<Token>& tokens) {
  if (text.starts_with('"')) {
    const size_t length = QuotedLength(text);
    // Escapes stay as they are written in the source.
    tokens.push_back({Token::Literal, std::string(text.substr(1, length - 2)), line});
    return length;
  }
  const size_t word = WordLength(text);
  // What starts no word becomes a sign of one letter, so `->` gives two tokens and no word or sign
  // is empty.
  tokens.push_back(
      {word > 0 ? Token::Word : Token::Sign, std::string(text.substr(0, std::max<size_t>(word, 1))), line});
  return tokens.back().text.size();
}

}  // namespace

std::vector<Token> Tokenize(std::string_view source) {
  std::vector<Token> tokens;
  for (int line = 1; !source.empty();) {
    size_t length = SkippedLength(source);
    if (length == 0) length = ReadToken(source, line, tokens);
    line += static_cast<int>(std::ranges::count(source.substr(0, length), '\n'));
    source.remove_prefix(length);
  }
  return tokens;
}
