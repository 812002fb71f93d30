/*
 * Adds decoration from the template to a piece: floating, blinking, swinging, particles, sound and
 * shrinking. AddFurnitureBehaviour finds the node, creates the behaviour on it and, for those that
 * answer a tap, ties a method to the piece's onTapAnimation signal. Floating and blinking start in
 * OnCreated and loop by themselves, while Picture reads the touches each frame. Tweens that may be
 * started again are killed first, so that repeated calls do not pile up.
 */
#include "room/furniture/FurnitureBehaviours.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "room/furniture/Furniture.h"

namespace {

template <class Behaviour>
void OnTap(Furniture& piece, Behaviour& behaviour, void (Behaviour::*answer)()) {
  // The method pointer is copied into the lambda, because the parameter is gone by the time the
  // signal fires.
  behaviour.Listen(piece.onTapAnimation, [&behaviour, answer] { (behaviour.*answer)(); });
}

// Spreads single template values into ranges, so that particles differ: a speed of 10 becomes 8 to
// 12, and a size of 10 becomes 10 to 15.
ParticleSettings Stream(const FurnitureParticles& stream) {
  return {.sprites = {stream.sprite},
          .colors = {stream.color},
          .rate = stream.rate,
          .loop = true,
          .area = {1, 0.2f},
          .lifetime = stream.lifetime,
          .speed = {stream.speed * 0.8f, stream.speed * 1.2f},
          .direction = {65, 115},
          .size = {stream.size, stream.size * 1.5f},
          .angle = {-20, 20},
          .spin = {-40, 40},
          .fadeIn = 0.15f};
}

}  // namespace

void AddFurnitureBehaviour(Furniture& piece, const FurnitureBehaviourData& settings) {
  using Class = FurnitureBehaviourClass;
  // An empty name means the whole picture under root. Any other name has to be that of a part, so
  // the parts must be built before the behaviours are added.
  Node& part = settings.part.empty() ? *piece.root : *piece.root->Find(settings.part);
  switch (settings.class_) {
    case Class::FloatMovement:
      part.Add<FloatMovement>(settings);
      break;
    case Class::BlinkingTween:
      part.Add<BlinkingTween>(settings);
      break;
    case Class::Picture:
      OnTap(piece, part.Add<Picture>(settings), &Picture::Nudge);
      break;
    case Class::Fennick:
      OnTap(piece, part.Add<Fennick>(), &Fennick::OnTap);
      break;
    case Class::AnimationClipSE:
      OnTap(piece, part.Add<AnimationClipSE>(settings), &AnimationClipSE::OnEventCalled);
      break;
    case Class::ParticleChangeFurniture:
      OnTap(piece, part.Add<ParticleChangeFurniture>(settings), &ParticleChangeFurniture::Puff);
      break;
  }
}

void FloatMovement::RestartFloating() {
  _floatTween.Kill();
  // Within its piece, so that it comes along when that is moved.
  _floatTween = tween()
                    .LocalMoveY(node(), node().localPosition().y + floatDistance, duration)
                    .SetEase(easeType)
                    .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void BlinkingTween::OnCreated() {
  SpriteRenderer& picture = *node().Get<SpriteRenderer>();
  Tweens::Kill(picture);
  // The fade runs from the current alpha, so this sets one end of the loop; by default it goes
  // between 0.2 and 0.36.
  picture.SetAlpha(startAlpha);
  tween().Fade(picture, endAlpha, duration).SetEase(easeType).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Picture::OnFrame() {
  const std::span<const Touch> fingers = Input::touches();
  if (fingers.empty() || fingers[0].isLifted()) {
    _isHeld = false;
  } else if (fingers[0].phase == TouchPhase::Began) {
    // Only the start of a touch is tested. A finger that slides in from elsewhere does not catch
    // the piece, and one that slides off keeps hold until it is lifted.
    _isHeld = IsPieceAt(fingers[0].position);
  }
  // Being held implies that there is a finger, since the empty case above clears the flag, so the
  // index is valid.
  _isHeld ? PointAt(fingers[0].position) : Swing();
  node().SetAngle(_angle);
}

bool Picture::IsPieceAt(Vec2 screenPoint) const {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || Mgr::GS().isTapLocked() || Mgr::UI().isUIEvent() || Mgr::UI().isEventSystemLocked())
    return false;
  const auto hit =
      Physics::Raycast(camera->ScreenToWorld(screenPoint), camera->forward(), Layer::WorldObject);
  // The collider belongs to the piece and this node may be a part deeper down, so the test asks
  // whether the part lies inside the node that was hit.
  return hit && node().IsInside(hit->collider->node());
}

void Picture::PointAt(Vec2 screenPoint) {
  const Vec2 towards = screenPoint - ScreenPointOf(node()) + Vec2(0, 1);
  const bool isCarried = node().GetInParent<Furniture>()->isTarget;
  // An offset of (0, -10) gives 0 degrees and one of (10, 0) gives 90. Each frame covers 0.3 of
  // the gap, so from 0 towards 90 the first step is 27. A piece that is being carried turns to
  // hang straight instead.
  _angle = Lerp(_angle, isCarried ? 0 : glm::degrees(std::atan2(towards.x, -towards.y)), 0.3f);
  // Let go, it starts to swing from rest at the angle where it was held.
  _angularVelocity = 0;
}

void Picture::Swing() {
  // The pull grows with the sine of the angle and is directed back to 0: at 30 degrees with A at
  // 30 it is -15, or about -859 once turned into degrees. The speed is updated before the angle,
  // which then uses the new speed.
  const float torque = std::sin(glm::radians(-_angle)) * A - B * _angularVelocity;
  _angularVelocity += glm::degrees(torque) * Time::delta();
  _angle += _angularVelocity * Time::delta();
}

void ParticleChangeFurniture::OnCreated() {
  constexpr int InFront = 100;
  for (const FurnitureParticles& stream : _settings.particles) {
    Node& source = node().AddChild("particles");
    source.SetLocalPosition(Vec3(stream.offset, 0));
    _particles.emplace_back(source.Add<ParticleSystem>(Stream(stream)))->sortingOrder = InFront;
  }
}

void ParticleChangeFurniture::PlayParticle() {
  for (const auto& system : _particles) system->Play();
}

void ParticleChangeFurniture::StopParticle() {
  for (const auto& system : _particles) system->Stop();
}

void ParticleChangeFurniture::Puff() {
  PlayParticle();
  // A new tap cancels the pending stop. With the default of 2 seconds, taps at 0 and 1.5 end the
  // stream at 3.5.
  _stop.Kill();
  _stop = tween().DelayedCall(_settings.seconds.value_or(2), [this] { StopParticle(); });
}

void AnimationClipSE::OnEventCalled() {
  Mgr::Audio().PlaySound(_clip);
}

void Fennick::OnTap() {
  // The sequence below has this node as its target, so a tap in the middle of it ends it here and
  // shrinks the figure again from its present size.
  Tweens::Kill(node());
  tween()
      .Sequence()
      .Append(tween().Scale(node(), 0.55f, 0.15f))
      .AppendInterval(1)
      .Append(tween().Scale(node(), 1, 0.5f).SetEase(Ease::OutBack))
      .SetTarget(node());
}
