/*
 * Shows a grid of up to four answers that fades in and out and trades presses with the character's
 * action area. A caller clears old answers with ResetButtons, fills slots with SetButtonAt and
 * then calls Show. Hide leaves the slots as they were, so the next question has to reset them.
 */
#include "pet/list/PlayerChoiceButtonUI.h"

using namespace kit;

namespace {

constexpr float FadeSeconds = 0.36f;
// One colour per slot, indexed together with choices, so the two arrays must keep the same length.
constexpr std::array Colors{Theme::Mint, Theme::Sun, Theme::Sky, Theme::Cream};

}  // namespace

void PlayerChoiceButton::OnCreated() {
  Listen(node().Get<UIButton>()->onClick, [this] { OnPressed(); });
}

void PlayerChoiceButton::OnPressed() {
  // Runs a copy, because the action may call SetOnClick on this very button and so replace
  // _onPressed while it is running.
  if (const Action action = _onPressed) action();
}

void PlayerChoiceButtonUI::OnCreated() {
  Widgets buttons;
  for (size_t i = 0; i < choices.size(); ++i)
    buttons.push_back(Button(fmt::format("choice{}", i), "")
                          .Tint(Colors[i])
                          .Spread()
                          .Add<PlayerChoiceButton>()
                          .Bind(choices[i]));
  Grid(2, {480, Theme::ButtonHeight}, buttons)
      .Named("playerChoices")
      .Spacing(24)
      .At(Anchor::Bottom, 0, 190)
      .Fading(0)
      .Bind(_group)
      .Become(node());
  Setup();
}

void PlayerChoiceButtonUI::Setup() {
  node().SetActive(false);
  _group->SetAlpha(0);
  ResetButtons();
}

void PlayerChoiceButtonUI::ResetButtons() {
  for (const auto& choice : choices) choice->node().SetActive(false);
}

void PlayerChoiceButtonUI::SetButtonAt(int index, std::string_view text, Action onClick) {
  // An index outside 0 to 3 throws.
  PlayerChoiceButton& choice = *choices.at(index);
  choice.SetText(text);
  choice.SetOnClick(std::move(onClick));
  choice.node().SetActive(true);
}

void PlayerChoiceButtonUI::Show() {
  node().SetActive(true);
  // Stops a Hide that is still fading, whose OnComplete would otherwise switch the node off after
  // it was shown again.
  Tweens::Kill(*_group);
  _group->SetAlpha(0);
  tween().Fade(*_group, 1, FadeSeconds);
  TakePresses(true);
}

void PlayerChoiceButtonUI::Hide() {
  Tweens::Kill(*_group);
  tween().Fade(*_group, 0, FadeSeconds).OnComplete([this] { node().SetActive(false); });
  // Presses go back to the action area as the fade starts, not when it ends.
  TakePresses(false);
}

void PlayerChoiceButtonUI::TakePresses(bool isOurs) {
  _group->blocksRaycasts = isOurs;
  if (charaActionAreaCg) charaActionAreaCg->blocksRaycasts = !isOurs;
}
