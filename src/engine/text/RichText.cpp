/*
 * Turns markup into two parallel arrays, characters and styles, which must keep the same length.
 * Parser walks the text once with a stack of open values for each kind of tag: an opening tag
 * pushes, a closing one pops, and Add gives each character what the open tags ask for. A tag that
 * ApplyTag refuses falls back to plain characters, so bad markup is shown rather than lost.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Utf.h"
#include "engine/text/TextMaterial.h"

namespace {

constexpr char32_t PictureCharacter = U'\uFFFC';
constexpr std::string_view EscapedBracket = "<lt>";

std::vector<Sprite>& InlineSprites() {
  static std::vector<Sprite> sprites;
  return sprites;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number, so 12px and an empty value are refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::pair<std::string_view, std::string_view> Names[] = {
      {"red", "#E5484D"},    {"yellow", "#FFD45E"}, {"green", "#4FB08C"}, {"blue", "#569FDD"},
      {"orange", "#F0A93B"}, {"purple", "#7F66C2"}, {"white", "#FFFFFF"}, {"black", "#4A3047"}};
  for (const auto& [name, code] : Names) {
    if (value == name) value = code;
  }
  return Color::Parse(value);
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
  const bool isPercent = value.ends_with('%'), isRelative = value.starts_with('+') || value.starts_with('-');
  if (isPercent) value.remove_suffix(1);
  // from_chars refuses a leading plus but reads a minus itself.
  if (value.starts_with('+')) value.remove_prefix(1);
  const auto number = ParseNumber<float>(value);
  if (!number) return std::nullopt;
  // With a font size of 40, 20 gives 0.5, 120% gives 1.2, +4 gives 1.1 and -50% gives 0.5.
  const float scale = *number / (isPercent ? 100 : fontSize) + (isRelative ? 1.0f : 0.0f);
  return scale > 0 && scale <= 10 ? std::optional(scale) : std::nullopt;
}

class Parser {
public:
  Parser(RichText& text, float fontSize) : _text(text), _fontSize(fontSize) {}

  void Read(std::u32string_view markup) {
    for (std::size_t i = 0; i < markup.size(); ++i) {
      // The search stops at either bracket, so an opening one followed by another opening one is
      // plain text, while the second still gets its chance as a tag.
      const std::size_t end = markup[i] == U'<' ? markup.find_first_of(U"<>", i + 1) : markup.npos;
      if (end != markup.npos && markup[end] == U'>' &&
          ApplyTag(Utf::Encode(markup.substr(i + 1, end - i - 1)))) {
        i = end;
      } else {
        Add(markup[i]);
      }
    }
  }

private:
  bool ApplyTag(std::string_view tag) {
    const std::string_view name = tag.substr(0, tag.find('='));
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);

    if (name == "color") return Push(_colors, ParseColor(value));
    if (name == "size") return Push(_scales, ParseScale(value, _fontSize));
    if (name == "material") return Push(_materials, std::optional(&TextMaterial::Named(value)));
    if (name == "nobr") return Push(_unbrokenStarts, std::optional(_text.characters.size()));
    if (name == "/color") return Pop(_colors);
    if (name == "/size") return Pop(_scales);
    if (name == "/material") return Pop(_materials);
    if (name == "/nobr") return Pop(_unbrokenStarts);
    if (name == "sprite") return AddSprite(value);
    if (tag == "lt") Add(U'<');
    return tag == "lt";
  }

  template <class T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  bool AddSprite(std::string_view value) {
    const auto index = ParseNumber<std::size_t>(value);
    // A number past the end of the list is refused and its tag shown as text, but a sprite that
    // fails Verify is dropped along with its tag.
    if (index && *index >= InlineSprites().size()) return false;
    const Sprite sprite = index ? InlineSprites()[*index] : Sprite(value);
    if (sprite.Verify()) Add(PictureCharacter).sprite = sprite;
    return true;
  }

  CharacterStyle& Add(char32_t character) {
    CharacterStyle& style = _text.styles.emplace_back();
    if (!_colors.empty()) style.color = _colors.back();
    if (!_scales.empty()) style.scale = _scales.back();
    if (!_materials.empty()) style.material = _materials.back();
    // The first character after the opening tag is not glued, so the whole stretch can move to the
    // next line: a tag opened at index 2 glues from 3 onward. The outermost start counts, since it
    // covers the nested ones.
    style.isGlued = !_unbrokenStarts.empty() && _unbrokenStarts.front() < _text.characters.size();
    _text.characters.push_back(character);
    return style;
  }

  RichText& _text;
  float _fontSize;
  std::vector<Color> _colors;
  std::vector<float> _scales;
  std::vector<const TextMaterial*> _materials;
  std::vector<std::size_t> _unbrokenStarts;
};

}  // namespace

void RichText::Parse(std::string_view markup, float fontSize) {
  characters.clear();
  styles.clear();
  Parser(*this, fontSize).Read(Utf::Decode(markup));
}

void RichText::SetLiteral(std::string_view text) {
  characters = Utf::Decode(text);
  styles.assign(characters.size(), {});
}

std::string RichText::Escape(std::string_view untrusted) {
  std::string escaped;
  // Going byte by byte is enough, because in UTF-8 this byte is never part of a longer character.
  for (const char& byte : untrusted) escaped += byte == '<' ? EscapedBracket : std::string_view(&byte, 1);
  return escaped;
}

std::string RichText::Strip(std::string_view markup) {
  RichText text;
  // The font size only decides which size tags are accepted; at 40, plain sizes up to 400 are.
  text.Parse(markup, 40);
  std::erase(text.characters, PictureCharacter);
  return Utf::Encode(text.characters);
}

void RichText::SetInlineSprites(std::vector<Sprite> sprites) {
  // Parsing stores the sprite in the character's style, so texts parsed earlier keep their
  // pictures.
  InlineSprites() = std::move(sprites);
}
