#pragma once

#include "ui/chara/AffectionUI.h"
#include "ui/header/TopHeaderButton.h"

class Character;
class Main;
struct CharaGift;

/// What surrounds a character in focus: its name and bond, and the things to do with it.
class CharaActionUI : public Component {
public:
  Handle<AffectionUI> affectionUI;
  /// Fades, and switches off, the whole set.
  Handle<FadeGroup> cg;
  Handle<Character> focusedCharacter;
  Action OnAccessoryButtonPressed;

  void Setup(Main& main);
  /// A locked button still answers, to say why it is locked.
  void CheckUnlock();
  void UpdateUI(std::string_view name) { _nameText->SetText(name); }
  void UpdateCharacter(Handle<Character> character) { focusedCharacter = character; }

  void Show();
  void Hide();
  void ShowName() { FadePart(*_nameGroup, true); }
  void HideName() { FadePart(*_nameGroup, false); }
  void ShowButtons() { FadePart(*_buttonGroup, true); }
  void HideButtons() { FadePart(*_buttonGroup, false); }
  void SetInteractable(bool isInteractable) { cg->interactable = isInteractable; }

  void OnBackPressed();
  void OnGiftButtonPressed();
  void OnTalkButtonPressed();
  void OnEditButtonClicked();
  void StartPresentEvent(const CharaGift& gift);

  /// Where texts about the character appear, in the canvas's world.
  Vec3 EffectTextPos() const { return _effectTextPos->position(); }

  void OnCreated() override;

private:
  void FadePart(FadeGroup& part, bool isShown);
  void Rename(const std::string& name);

  Handle<Main> _main;
  Handle<FadeGroup> _nameGroup, _buttonGroup;
  Handle<TopHeaderButton> _backBtn, _giftBtn, _talkBtn, _accessoryBtn;
  Handle<UIText> _nameText;
  Handle<Node> _effectTextPos;
};
