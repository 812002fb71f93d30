#pragma once

#include <array>

#include "engine/kit/Kit.h"

/// One answer that the player can give.
class PlayerChoiceButton : public Component {
public:
  void SetOnClick(Action onPressed) { _onPressed = std::move(onPressed); }
  void SetText(std::string_view text) { node().GetInChildren<UIText>()->SetText(text); }
  void OnPressed();

  void OnCreated() override;

private:
  Action _onPressed;
};

/// Up to four answers, named "choice0" to "choice3", over the bottom of its canvas.
class PlayerChoiceButtonUI : public Component {
public:
  std::array<Handle<PlayerChoiceButton>, 4> choices;
  /// Takes no presses while the answers are up.
  Handle<FadeGroup> charaActionAreaCg;

  /// Hides it all at once.
  void Setup();
  void ResetButtons();
  void SetButtonAt(int index, std::string_view text, Action onClick);
  void Show();
  void Hide();

  void OnCreated() override;

private:
  void TakePresses(bool isOurs);

  Handle<FadeGroup> _group;
};
