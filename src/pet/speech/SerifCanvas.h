#pragma once

#include <string_view>
#include <vector>

#include "pet/speech/SerifWindow.h"

class Main;

/// The room's speech bubbles, used in turn. Add it to a node of a screen canvas; it fills its parent.
class SerifCanvas : public Component {
public:
  /// The widest bubble.
  static constexpr float originalWidth = 720;

  std::vector<Handle<SerifWindow>> serifUIs;

  explicit SerifCanvas(int sizeOfSerif = 8) : _sizeOfSerif(sizeOfSerif) {}

  void Setup(Main& main);
  Handle<SerifWindow> Show(std::string_view text, Vec3 worldPosition);
  /// A bubble that follows its speaker as it walks.
  Handle<SerifWindow> Show(std::string_view text, Node& speaker);
  void HideAll();
  /// How large the text is inside a bubble.
  Vec2 CalcTextSize(std::string_view text);

  void OnCreated() override;
  void OnLateFrame() override;

private:
  Handle<SerifWindow> Show(std::string_view text, Vec3 worldPosition, Handle<Node> speaker);
  void SetWindowSize(SerifWindow& window, std::string_view text);

  int _sizeOfSerif;
  int _currentIndex = -1;
  Handle<UIText> _textForSizeCalc;
  /// The places of the bubbles newer than the one being looked at, kept to spare a frame allocating.
  std::vector<Rect> _newerAreas;
};
