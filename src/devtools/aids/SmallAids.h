#pragma once

#include "core/helpers/UIScriptCreatorUtils.h"
#include "engine/kit/Kit.h"
#include "engine/physics/Physics.h"

class Camera;
class FTextScrollView;
class UIImage;

/// The birthday picker's three number wheels, filled with every year from 1900 to 3999, the months and
/// the days.
class BirthdayInputExample : public Component {
public:
  Handle<FTextScrollView> scrollView, scrollView2, scrollView3;

  static std::vector<std::string> Numbers(int first, int last);

  void OnCreated() override;
};

/// A box that follows the pointer sideways and drops onto whatever floor lies below it.
class CastTest : public Component {
public:
  /// How far above its place the cast begins.
  static constexpr float Rise = 100;

  Handle<Camera> camera;
  Vec3 prev{0};
  bool isFoundFloor = false;
  CastHit hitFloorInfo;

  Vec3 center() const { return node().position() + Vec3(0, Rise, 0); }
  /// Moves by the pointer's change since the last frame and lands on the floor under it.
  void OnMove(Vec3 pointer);
  std::optional<CastHit> CastToFloor() const;
  void OnFoundFloor();
  void OnCantFindFloor(const CastHit& hit);

  void OnFirstFrame() override;
  void OnFrame() override;

private:
  Vec3 PointerInWorld() const;
};

/// An empty screen part whose fields are found by name.
class TestUI : public Component {
public:
  Handle<UIImage> test_image;
  VORLAPET_FIELDS(test_image)

  void SetSerializeField() { UIScriptCreator::UIScriptCreatorUtils::SetSerializeField(*this); }
};
