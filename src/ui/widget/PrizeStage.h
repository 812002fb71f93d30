#pragma once

#include "engine/kit/Widget.h"
#include "engine/particles/ParticleSystem.h"

/// Shows off something the player has won: it springs out of turning rays and a puff of confetti whenever
/// it comes into view, and bobs among sparkles from then on.
class PrizeStage : public Component {
public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnFrame() override;

  /// A stage around `prize`, as wide as its row or column and so tall.
  static kit::Widget Around(kit::Widget prize, float height = 380, Color light = Theme::Sun);
  /// Without the confetti, for what is only on offer.
  static kit::Widget Teasing(kit::Widget prize, float height = 380, Color light = Theme::Sun);

  /// Paper scraps thrown up from one point, in canvas units.
  static ParticleSettings Confetti();
  /// The same, kept until played, with that many scraps at that speed: the thump of a prize landing.
  static ParticleSettings ConfettiBurst(int count, FloatRange speed);
  /// A small pill of a few words that marks a prize: new, a bonus, tomorrow's.
  static kit::Widget Mark(std::string text, Color color, Color ink = Theme::Ink);
  /// Bursts of sparks high over a big win, over and over.
  static ParticleSettings Fireworks();
  /// Twinkles anywhere in that area.
  static ParticleSettings Sparkles(Vec2 area);

private:
  bool isConfettiMoved() const;

  Handle<Node> _prize, _rays, _confetti;
  float _age = 0;
};
