#pragma once

#include "engine/kit/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/popup/PopUpWindowBase.h"

/// The party for a new rank: night falls, the pals cheer, the medal drops in and fireworks go up.
class RankupPopup : public PopUpWindowBase {
public:
  Handle<UIText> rankNumberText;
  Handle<ParticleSystem> fireworks;
  Handle<FadeGroup> rankCanvasGroup;
  Handle<Node> maxRankLabel, tapEffect;

  void Setup(int rank, int nextRank);
  /// Plays the party and closes the popup. Ends at once if the popup is closed sooner.
  Routine<> StartFlow();

  void OnCreated() override;
  void OnFrame() override;
  void HidePopup() override;

private:
  kit::Widget Medal();
  kit::Widget Crowd();
  Routine<> Celebrate();
  void Cheer();
  void ShowRank();

  Handle<FadeGroup> _canvasGroup;
  Handle<Node> _rays, _crowd;
  Handle<ParticleSystem> _confetti;
  Task<> _party;
  int _numberOfParticles = 0;
};
