#pragma once

#include "engine/text/UIText.h"
#include "engine/tween/Tween.h"

/// One list of colours for each language, for a MyVertexColorCycler.
struct LocalizedColoredTextInfo {
  std::string key;
  std::vector<Color> jp_colors, en_colors, ko_colors, zh_cn_colors;

  /// The five temperaments in turn, whatever the language.
  static LocalizedColoredTextInfo Festive(std::string textKey);
  /// Empty for an unknown language.
  std::vector<Color> GetColors(std::string_view languageCode) const;
};

/// Gives each character of its node's text the next colour of a list, starting over when that runs out.
/// Spaces use one up. The colours last until the text is laid out anew.
class MyVertexColorCycler : public Component {
public:
  /// Writes that text, with its colours, in the player's language.
  void Show(const LocalizedColoredTextInfo& info);
  void SetColor(std::vector<Color> colors) { _colors = std::move(colors); }
  void SetColor();
  /// Once this frame's layout has given the text its box.
  Routine<> SetColorAfterOneFrame();

private:
  std::vector<Color> _colors;
};

/// Makes the characters of its node's text tremble around their places, ten times a second.
class MyVertexJitter : public Component {
public:
  float AngleMultiplier = 1;
  float CurveScale = 1;

  void StartAnimation();

  void OnFirstFrame() override { StartAnimation(); }

private:
  void Shake();

  Tween _tween;
  std::vector<Glyph> _rest;
  int _restVersion = -1;
};

/// Gives its node's text the letter spacing listed for the current language, if any.
class FontConfigOverrideByLang : public Component {
public:
  struct Info {
    std::string lang;
    float spacingCharacters;
  };

  explicit FontConfigOverrideByLang(std::vector<Info> infos) : _infos(std::move(infos)) {}

  void OnFirstFrame() override;

private:
  std::vector<Info> _infos;
};
