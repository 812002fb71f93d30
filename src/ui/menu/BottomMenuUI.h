#pragma once

#include "engine/kit/Kit.h"

/// One button of the bottom bar. A locked one still answers, so that it can say when it opens.
class BottomMenuButtonUI : public Component {
public:
  struct Look {
    std::string caption;
    Sprite icon;
    Color color;
    /// A pill with its caption inside, for a bar with room to spare; otherwise a disc above its caption.
    bool isWide = false;
  };

  Handle<PressButton> button;
  Handle<Node> eventLabel;

  explicit BottomMenuButtonUI(Look look) : _look(std::move(look)) {}

  /// While its panel is open, it offers to close it.
  void OnActivated();
  void OnDeactivated();
  void SetIconSprite(Sprite icon) { _iconImage->sprite = std::move(icon); }
  /// The two share one place, where the exclamation mark comes first.
  void SetExclamationBadge(bool isOn);
  void SetAdBadge(bool isOn);
  void SetUnlock(bool isUnlocked);
  bool isUnlocked() const { return _isUnlocked; }

  void OnCreated() override;

private:
  kit::Widget Face();
  void RefreshBadge();

  Look _look;
  Handle<UIText> _textUI;
  Handle<UIImage> _iconImage, _badge;
  Handle<Node> _activatedImage, _lockObject;
  bool _isExclamationBadgeActive = false, _isAdBadgeActive = false, _isUnlocked = false;
};

/// The frame of the bottom bar, which sinks out of sight and comes back.
class BottomMenuUI : public Component {
public:
  static constexpr float Height = 190;

  /// The row that the buttons go in.
  Handle<Node> buttonRow;
  /// The band of shade above the bar's top edge; a visit turns it off.
  Handle<UIImage> shade;

  void Show(bool isInstant = false);
  void Hide(bool isInstant = false);

  void OnCreated() override;

private:
  void SlideTo(float height, float alpha, bool isInstant);

  Handle<FadeGroup> _cg;
  Tween _showTween;
};
