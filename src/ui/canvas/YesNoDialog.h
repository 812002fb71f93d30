#pragma once

#include "engine/kit/Kit.h"

/// A question that unfolds on the room's own canvas, outside the popup queues.
class YesNoDialog : public Component {
public:
  void Show();
  void Hide();
  /// Ends when it has folded away again; then read `isYes`.
  Routine<> ShowAndWait();

  void SetQuestion(std::string_view text) { _question->SetText(text); }
  /// They stay for later showings.
  void SetYesCallback(Action onYes) { _onYes = std::move(onYes); }
  void SetNoCallback(Action onNo) { _onNo = std::move(onNo); }
  void OnYesButton() { Answer(true, _onYes); }
  void OnNoButton() { Answer(false, _onNo); }

  bool isYes() const { return _isYes; }
  bool isSelected() const { return _isSelected; }

  void OnCreated() override;

private:
  void Answer(bool isYes, Action action);
  void FoldTo(float height);

  Handle<UIText> _question;
  Action _onYes, _onNo;
  Tween _fadeAnimation;
  bool _isSelected = false, _isYes = false;
};
