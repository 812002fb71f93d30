#pragma once

#include "core/types/Param.h"
#include "devtools/scenes/TestScene.h"

class RadarChartUI;
class SerifCanvas;
class SerifWindow;

/// A stand-in screen for the request of an advertising identifier, which a desktop has none of.
class MaxCheckTest : public TestScene {
public:
  Handle<UIText> text;

  bool isSetupCompleted() const { return _isSetup; }
  void OnCreated() override;

private:
  bool _isSetup = false;
};

/// Two pointer pictures: `cursor1` while pressed, `cursor2` after release. A desktop window here draws the
/// cursor itself, with its hot spot at (32, 32) of the picture.
class CursorCtrl : public TestScene {
public:
  static constexpr Vec2 HotSpot{32, 32};
  Sprite cursor1{"icon/finger"};
  Sprite cursor2{"icon/heart"};

  void OnCreated() override;
  void OnFrame() override;

private:
  Handle<Node> _cursor;
  Handle<UIImage> _picture;
};

/// Many copies of a flip-book character at once, scattered over the room's middle.
class AnimationTest : public TestScene {
public:
  int sizeOfCount = 60;
  bool isNoMap = false;

  void OnCreated() override;
  void OnFirstFrame() override;
};

/// A character's parameters on the radar chart; the S key saves the screen.
class PetlingKikaku : public TestScene {
public:
  Param param{8, 3, 6, 9, 4};
  Handle<RadarChartUI> radarChartUI;

  void SetScreenCamera(Handle<Camera> camera);
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Speech bubbles over a target.
class SerifTest : public TestScene {
public:
  Handle<SerifCanvas> manager;
  Handle<Node> target;
  Handle<SerifWindow> serif;

  void ShowTest(std::string_view text);
  void HideTest();
  void OnCreated() override;

private:
  Handle<InputField> _text;
};
