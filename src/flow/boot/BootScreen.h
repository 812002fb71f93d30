#pragma once

#include "engine/kit/Kit.h"

/// What the player sees while the game boots: the logo, the cast, and a newborn munching beside the step
/// that is running.
class BootScreen : public Component {
public:
  /// In its place, which is the same in the logo scene.
  static kit::Widget Logo();

  void SetFooter(std::string_view version, std::string_view userId);
  void ShowStep(std::string_view textKey);
  void EndSteps() { _loadingText->SetText(""); }
  /// The newborn introduces itself. A tap hurries it on.
  Routine<> PlayFirstBoot();

  void OnCreated() override;
  void OnFrame() override;

private:
  kit::Widget Loading();
  kit::Widget FirstBoot();
  void LetTheCastIn();
  Routine<> Say(std::string textKey);

  Handle<UIText> _loadingText, _versionText, _userIdText, _balloonText;
  Handle<FadeGroup> _loading, _firstBoot, _balloon, _words, _tagline;
  bool _isTaglineCovered = false;
  Handle<UIImage> _cover;
  Handle<Node> _cast, _speaker;
};
