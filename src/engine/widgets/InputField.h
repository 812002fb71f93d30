#pragma once

#include "engine/text/UIText.h"
#include "engine/widgets/UIButton.h"

/// One line of typed text, edited while it is the selected widget.
class InputField : public Selectable {
public:
  Handle<UIText> label, placeholder;
  Handle<Node> caret;
  /// In UTF-16 units; 0 is no limit.
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged;
  /// Enter was pressed, or something else.
  Signal<const std::string&> onEndEdit;

  /// The field that is taking keys, if any.
  static Handle<InputField> focused();

  std::string text() const;
  void SetText(std::string_view text);
  void Focus() { EventSystem::Select(node()); }

  void OnPointerDown() override;
  void OnFrame() override;

private:
  void Edit();
  void Insert(std::string_view text);
  void Show();

  std::u32string _text;
  size_t _cursor = 0;
  bool _wasFocused = false;
};
