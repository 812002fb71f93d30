#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A piece of C++ source: a name or number, the inside of a string literal, or one sign.
struct Token {
  enum Kind { Word, Literal, Sign };

  Kind kind = Sign;
  std::string text;
  int line = 0;

  bool IsOneOf(std::string_view signs) const {
    return kind == Sign && signs.find(text.front()) != signs.npos;
  }
};

/// Leaves out comments, character literals and raw strings. Just enough of a lexer to find literals in calls.
std::vector<Token> Tokenize(std::string_view source);
