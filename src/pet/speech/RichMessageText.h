#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class UIText;

/// Types out the text on its node. Every character has its place from the start, so lines never jump.
class RichMessageText : public Component {
public:
  using CharCallback = std::function<void(const std::string& character)>;

  /// In seconds; 0 shows everything at once.
  float durationPerChar = 0;

  void Show(std::string_view text);
  void Hide();
  void ShowInstantly();

  bool isActive() const { return _isActive; }
  bool isMaxIndex() const { return _currentLength >= _characterLength; }
  bool isShowing() const { return _isActive && !isMaxIndex(); }
  UIText& textUI() const { return *_textUI; }

  /// Hears of the last character that each frame adds.
  void SetUpdateCharCallback(CharCallback callback) { _onUpdateChar = std::move(callback); }
  void SetOnEndCallback(Action callback) { _onEndCallback = std::move(callback); }
  void OnShowEnd();

  void OnCreated() override;
  void OnFrame() override;

private:
  void Reveal(int count);

  Handle<UIText> _textUI;
  CharCallback _onUpdateChar;
  Action _onEndCallback;
  double _startTime = 0;
  int _currentLength = 0, _characterLength = 0;
  bool _isActive = false;
};

/// The typewriter for a text that is shown exactly as written, tags and all.
class MessageText : public RichMessageText {
public:
  void OnCreated() override;
};
