#pragma once

#include "pet/reward/popups/PrizePopup.h"

struct Vorla;

/// Announces new words on the menu, dealing them out one by one.
class QorvUnlockPopup : public PrizePopup {
public:
  std::vector<const Vorla*> vorlaList;

  void Setup(std::vector<const Vorla*> vorlas);
  /// A line for each: the word, and the phase that eats it.
  static std::string CreateText(const std::vector<const Vorla*>& vorlas);

  void OnCreated() override;
  void OnFirstFrame() override;

private:
  Handle<Node> _cards;
  Handle<UIImage> _icon;
};
