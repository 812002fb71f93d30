#pragma once

#include "engine/kit/Kit.h"

/// The developer build's first scene: a blinking line of text while the room and the debug scene load.
/// The text outlives the scene, faded out, and its blinking stops.
class Loading : public Component {
public:
  Handle<UIText> loadingText;
  std::vector<std::string> loadingStrings = {"Now Loading", "Now Loading.", "Now Loading..",
                                             "Now Loading..."};
  /// Seconds a fade.
  float speed = 0.1f;
  float from = 0.6f;
  float to = 0.8f;
  int currentIndex = 0;
  /// Loaded together, in this order. The debug scene brings the boot scene, and that the room: the room
  /// reads the save files, which only the boot may create or restore, so it cannot come first.
  std::vector<std::string> scenes = {"Debug"};

  /// The next text, the first after the last.
  void changeText();
  static int NextIndex(int index, int count) { return count == 0 ? 0 : (index + 1) % count; }

  void OnCreated() override;
  void OnFirstFrame() override;

  /// The scene "loading": a sheet of paper under this component's text, which hangs outside every scene.
  static void BuildScene(Node& root);

private:
  Routine<> loadMainSceneAsync();

  Tween _seq;
};
