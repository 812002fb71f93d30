#pragma once

#include "core/types/Phase.h"
#include "engine/kit/Kit.h"

class Main;

/// The picture of a phase of life, on its node's image.
class PhaseUI : public Component {
public:
  void UpdateUI(Phase phase);
};

/// The card that says who the pet is and how many meals it is from changing.
class CharaCardUI : public Component {
public:
  /// Does nothing while the room has no pet.
  void UpdateUI(Main& main);
  void UpdateEvolveCountUI(int mealsLeft);
  Routine<> UpdateNameUI();

  void Show();
  void Hide();
  /// Shows it; the first time, it also slides in from the side.
  void PlaySlideIn();

  void OnCreated() override;

private:
  Tween FadeTo(bool isShown);

  Handle<Main> _main;
  Handle<Node> _body;
  Handle<UIImage> _charaImage;
  Handle<PhaseUI> _phaseUI;
  Handle<UIText> _nameUI, _evolveCountText;
  Handle<FadeGroup> _canvasGroup;
  bool _hasSlidIn = false;
};
