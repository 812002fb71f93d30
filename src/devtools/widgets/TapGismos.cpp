/*
 * Shows a heart with a coordinate label at the first touch while it is held. Each frame converts
 * the touch's screen position twice: through the room's camera into the world position that the
 * label prints, and into canvas units that place the heart.
 */
#include "devtools/widgets/TapGismos.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Screen.h"
#include "flow/main/Main.h"

namespace devtools {

void TapGismos::OnCreated() {
  using namespace kit;
  sphere = Box({Icon("icon/heart", 40), Label("", Theme::SmallText)
                                            .Outlined()
                                            .OneLine()
                                            .Literal()
                                            .Width(360)
                                            .At(Anchor::Left, 44, 0)
                                            .Bind(positionText)})
               .Size(40, 40)
               .Build(node());
  sphere->SetActive(false);
}

void TapGismos::OnFrame() {
  const auto touches = Input::touches();
  const bool isHeld = !touches.empty() && !touches.front().isLifted();
  if (!isHeld) {
    // The exchange hides the heart once, on the first frame without a held touch.
    if (std::exchange(_wasHeld, false)) sphere->SetActive(false);
    return;
  }
  _wasHeld = true;
  const Vec2 pointer = touches.front().position;
  const Handle<Main> main = Scenes::Find<Main>();
  // With no room or no camera, the label shows the raw screen position with a z of 0.
  const Vec3 world = main && main->mainCam ? main->mainCam->ScreenToWorld(pointer) : Vec3(pointer, 0);
  positionText->SetText(fmt::format("({:.1f}, {:.1f}, {:.1f})", world.x, world.y, world.z));
  // Its canvas matches the screen's width, and counts from the middle.
  const Vec2 canvas = (pointer - Screen::size() / 2.0f) * (Canvas::ReferenceSize.x / Screen::width());
  // On a screen half as wide as the reference, a pointer 100 pixels right of the middle puts the
  // heart at x = 200.
  sphere->SetLocalPosition(Vec3(canvas, 0));
  sphere->SetActive(true);
}

}  // namespace devtools
