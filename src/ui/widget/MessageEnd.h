#pragma once

#include "engine/kit/Kit.h"

/// The bobbing mark that says a message is complete and waits for a tap.
class MessageEnd : public Component {
public:
  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }

  void OnCreated() override {
    Node& mark = kit::Icon("icon/down", 56).Tint(Theme::Pink).Build(node());
    tween().AnchorPosY(mark, 14, 0.4f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
};
