#pragma once

#include <array>

#include "engine/kit/Kit.h"

/// The gold hearts caught towards the next fever.
class FeverHeartGuage : public Component {
public:
  static constexpr int HeartCount = 4;

  void UpdateUI();
  /// Lights the hearts up to and including that one.
  void Fill(int index);
  /// Puts out the hearts from that one on.
  void Use(int startIndex);
  /// The whole gauge celebrates until it is told to stop.
  void PlayFillAll();
  void PlayFillAllOff();
  void ResetUI();

  Node& GetPostion(int index) const { return *_hearts.at(index)->node().parent(); }
  bool IsLit(int index) const { return _isLit.at(index); }

  void OnCreated() override;

private:
  void SetLit(int index, bool isLit);

  std::array<Handle<UIImage>, HeartCount> _hearts;
  std::array<bool, HeartCount> _isLit{};
  Handle<Node> _celebration;
  int _currentIndex = 0;
};
