/*
 * Holds two components for trying things out: a row of number wheels, and a box that follows the
 * pointer over the floor. On each frame the box takes the pointer's world position, moves by the
 * change since `prev`, casts down from high above itself and sets its height from the hit.
 */
#include "devtools/aids/SmallAids.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "online/birthday/FTextScrollView.h"

std::vector<std::string> BirthdayInputExample::Numbers(int first, int last) {
  // Both ends are included, so 1 to 12 gives twelve texts; a first above the last gives none.
  std::vector<std::string> texts;
  for (int number = first; number <= last; ++number) texts.push_back(std::to_string(number));
  return texts;
}

void BirthdayInputExample::OnCreated() {
  using namespace kit;
  const auto wheel = [](const char* name, int arrowStride, Handle<FTextScrollView>& view, float share) {
    return Box().Add<FTextScrollView>(arrowStride).Named(name).Bind(view).Grow(share);
  };
  Row({wheel("year", 10, scrollView, 1.6f), wheel("month", 1, scrollView2, 1),
       wheel("day", 1, scrollView3, 1)})
      .Spacing(16)
      .Width(760)
      .Height(420)
      .Backed(Theme::Paper)
      .Build(node());
  // The wheels are filled after Build, which binds their handles. The days run to 31 whatever the
  // month.
  scrollView->UpdateData(Numbers(1900, 3999));
  scrollView2->UpdateData(Numbers(1, 12));
  scrollView3->UpdateData(Numbers(1, 31));
}

void CastTest::OnFirstFrame() {
  // Without this the first move would be measured from the origin and the box would leap.
  prev = PointerInWorld();
}

void CastTest::OnFrame() {
  const Vec3 pointer = PointerInWorld();
  node().SetLocalRotation(Quat(1, 0, 0, 0));
  OnMove(pointer);
}

Vec3 CastTest::PointerInWorld() const {
  // Returning the previous point makes the change zero, so the box stays where it is.
  if (!camera) return prev;
  const Vec3 world = camera->ScreenToWorld(Input::pointer());
  // Before the camera has its view there is no answer to give.
  return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z) ? world : prev;
}

void CastTest::OnMove(Vec3 pointer) {
  // Sideways only; a z change of 0.5 moves the box by about 2.
  node().SetPosition(node().position() + Vec3(pointer.x - prev.x, 0, (pointer.z - prev.z) / 0.24999997f));
  prev = pointer;
  const std::optional<CastHit> hit = CastToFloor();
  // A hit without a collider counts as no floor. `hitFloorInfo` then keeps the last landing, so
  // read it together with `isFoundFloor`.
  if (hit && hit->collider) {
    isFoundFloor = true;
    hitFloorInfo = *hit;
    return OnFoundFloor();
  }
  isFoundFloor = false;
  OnCantFindFloor(hit.value_or(CastHit{}));
}

std::optional<CastHit> CastTest::CastToFloor() const {
  const Handle<BoxCollider> box = node().Get<BoxCollider>();
  // Half extents; without a box collider a 1 by 1 footprint is cast.
  const Vec2 half = box ? Vec2(box->size.x / 2, box->size.z / 2) : Vec2(0.5f);
  const Handle<Collider> own = box;
  // It must not land on itself; the cast passes through what it starts inside, which its own box is not.
  if (own) own->SetEnabled(false);
  std::optional<CastHit> hit = Physics::BoxCastDown(center(), half, ~LayerMask(Layer::UI));
  if (own) own->SetEnabled(true);
  return hit;
}

void CastTest::OnFoundFloor() {
  // With the node at 0 and a distance of 98, landing.y is 2.5 and the node goes to 3. From there
  // the distance is 101, which gives 3 again, so the box rests.
  const Vec3 landing = center() - Vec3(0, hitFloorInfo.distance - 0.5f, 0);
  Vec3 position = node().position();
  position.y = landing.y + 0.5f;
  node().SetPosition(position);
  Log::Info("OnFoundFloor hit: {} {}", hitFloorInfo.collider->node().name, landing.y);
}

void CastTest::OnCantFindFloor(const CastHit& hit) {
  if (!hit.collider) return Log::Info("OnCantFindFloor: ");
  Log::Info("OnCantFindFloor: {}({})", hit.collider->node().name, hit.collider->node().tag);
}
