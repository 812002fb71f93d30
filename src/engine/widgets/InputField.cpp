/*
 * Edits a line of text held as whole code points, with `_cursor` as an index from 0 to the text's
 * size. OnFrame drives it: while the field has the focus, Edit applies typed text and keys, and
 * Show redraws label, placeholder and caret. `_wasFocused` carries the focus over to the next
 * frame, where its loss brings a last redraw and onEndEdit.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Utf.h"
#include "engine/draw/View.h"
#include "engine/scene/Time.h"
#include "engine/window/Device.h"

Handle<InputField> InputField::focused() {
  const Handle<InputField> field =
      EventSystem::selected() ? EventSystem::selected()->Get<InputField>() : nullptr;
  // Focus is worked out from the selection on each call, so switching off the field or widget
  // input ends the editing too.
  return field && field->isInteractable() && EventSystem::isEnabled() ? field : nullptr;
}

std::string InputField::text() const {
  return Utf::Encode(_text);
}

void InputField::SetText(std::string_view text) {
  // The old text is kept for comparison after filtering and limiting, so setting an equal text
  // emits nothing.
  const std::u32string before = std::exchange(_text, {});
  _cursor = 0;
  Insert(text);
  Show();
  if (_text != before) onValueChanged.Emit(this->text());
}

void InputField::Insert(std::string_view text) {
  for (const char32_t character : Utf::Decode(text)) {
    if (character < U' ' || character == 0x7f) continue;
    // A character beyond U+FFFF counts as 2: with a limit of 5 and 4 units used it is refused, and
    // the rest of the input is dropped with it.
    if (characterLimit > 0 && Utf::Utf16Length(Utf::Encode(_text + character)) > characterLimit) return;
    _text.insert(_cursor++, 1, character);
  }
}

void InputField::OnPointerDown() {
  const float x = ScreenToLocal(label->node(), Input::pointer()).x;
  const auto distance = [&](size_t index) {
    return std::abs(label->CaretPosition(static_cast<int>(index)).x - x);
  };
  // The range includes the position after the last character; of two equally near positions the
  // first wins.
  _cursor = std::ranges::min(std::views::iota(size_t{0}, _text.size() + 1), {}, distance);
}

void InputField::Edit() {
  Insert(Input::typedText());
  for (const Key key : Input::keys()) {
    if (key == Key::Backspace && _cursor > 0) _text.erase(--_cursor, 1);
    // At the end of the text this erases nothing, so it needs no check.
    if (key == Key::Delete) _text.erase(_cursor, 1);
    if (key == Key::Left && _cursor > 0) --_cursor;
    if (key == Key::Right && _cursor < _text.size()) ++_cursor;
    if (key == Key::Home) _cursor = 0;
    if (key == Key::End) _cursor = _text.size();
    if (key == Key::Paste) Insert(Device::clipboard());
    if (key == Key::Enter) EventSystem::Select({});
  }
}

void InputField::OnFrame() {
  const bool isFocused = focused().get() == this;
  if (isFocused) {
    const std::u32string before = _text;
    Edit();
    if (_text != before) onValueChanged.Emit(text());
  }
  if (isFocused || _wasFocused) Show();
  // Enter clears the selection after `isFocused` was read, so onEndEdit follows one frame later.
  if (std::exchange(_wasFocused, isFocused) && !isFocused) onEndEdit.Emit(text());
}

void InputField::Show() {
  const bool isFocused = focused().get() == this;
  const std::u32string composing = isFocused ? Utf::Decode(Input::composition()) : U"";
  // Text still being composed is shown at the cursor but never stored, so text() leaves it out.
  label->SetText(Utf::Encode(std::u32string(_text).insert(_cursor, composing)));
  placeholder->node().SetActive(label->text().empty() && !isFocused);
  caret->SetActive(isFocused && Time::frame() % 60 < 36);
  if (isFocused)
    caret->SetLocalPosition({label->CaretPosition(static_cast<int>(_cursor + composing.size())), 0});
}
