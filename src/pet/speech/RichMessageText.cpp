/*
 * Reveals a text character by character, raising the label's visible count from the time elapsed
 * since Show; Hide blanks the label but leaves the progress as it was.
 */
#include "pet/speech/RichMessageText.h"

#include "engine/base/Utf.h"
#include "engine/scene/Time.h"
#include "engine/text/UIText.h"

void RichMessageText::OnCreated() {
  _textUI = node().GetOrAdd<UIText>();
}

void RichMessageText::Show(std::string_view text) {
  _isActive = true;
  _startTime = Time::now();
  _textUI->SetText(text);
  _characterLength = _textUI->characterCount();
  Reveal(0);
}

void RichMessageText::Hide() {
  _isActive = false;
  _textUI->visibleCharacters = 0;
}

void RichMessageText::ShowInstantly() {
  Reveal(_characterLength);
}

void RichMessageText::OnShowEnd() {
  if (_onEndCallback) _onEndCallback();
}

void RichMessageText::OnFrame() {
  if (!isShowing()) return;
  if (durationPerChar <= 0) return ShowInstantly();

  // At 0.05 s per character, 0.12 s gives 2.4, so two characters show. The cap comes before the
  // cast, so a long wait cannot overflow the int.
  const double due = (Time::now() - _startTime) / durationPerChar;
  const int count = static_cast<int>(std::min<double>(due, _characterLength));
  if (count <= _currentLength) return;
  if (_onUpdateChar) _onUpdateChar(Utf::Encode(_textUI->glyphs()[count - 1].character));
  Reveal(count);
}

// With an empty text, Show's Reveal(0) already meets 0 >= 0, so the end callback runs before Show
// returns.
void RichMessageText::Reveal(int count) {
  _textUI->visibleCharacters = _currentLength = count;
  if (isMaxIndex()) OnShowEnd();
}

void MessageText::OnCreated() {
  RichMessageText::OnCreated();
  textUI().richText = false;
}
