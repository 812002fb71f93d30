/*
 * Simulates and paints short-lived particles. Play sends a burst, then each frame ages the
 * particles, drops the dead and spawns new ones at the set rate until the duration ends or loops.
 * A particle keeps only what it drew at birth and its age; position, size, turn and opacity are
 * computed from these at painting time.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/draw/Painter.h"
#include "engine/draw/View.h"
#include "engine/scene/Time.h"

namespace {

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {
  sortingLayer = SortingLayer::Effect;
  for (const Sprite& sprite : settings.sprites) sprite.Verify();
}

void ParticleSystem::Play() {
  _shouldPlay = false;
  _isEmitting = true;
  _elapsed = _owed = 0;
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  // One centre for the whole burst, so its particles stay together.
  const Vec2 center = PickInside(settings.burstArea);
  for (int i = 0; i < count; ++i) Spawn(center);
}

void ParticleSystem::OnEnabled() {
  _shouldPlay = settings.playOnEnable;
}

void ParticleSystem::OnDisabled() {
  Stop();
  Clear();
}

void ParticleSystem::OnFrame() {
  for (Particle& particle : _particles) particle.age += Time::delta();
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (_isEmitting) Advance(Time::delta());
  // Comes last, so that a play begun here shows its burst at age 0 and emits at its rate only from
  // the next frame.
  if (_shouldPlay) Play();
}

void ParticleSystem::Advance(float seconds) {
  // Fractions carry over: at 30 a second and frames of 0.02 s, the first owes 0.6 and spawns
  // nothing, the second reaches 1.2, spawns one and keeps 0.2.
  for (_owed += settings.rate * seconds; _owed >= 1; --_owed) Spawn(Vec2(0));
  _elapsed += seconds;
  if (_elapsed < settings.duration) return;
  _elapsed = 0;
  _isEmitting = settings.loop;
  if (settings.loop) Emit(settings.burst);
}

void ParticleSystem::Spawn(Vec2 center) {
  // Particles beyond the limit are dropped, not made up for later.
  if (particleCount() >= settings.maxParticles) return;
  const Vec2 heading = Heading(Pick(settings.direction));
  _particles.push_back({.sprite = PickAmong(settings.sprites),
                        .color = PickAmong(settings.colors),
                        .emitterPosition = node().position(),
                        .start = center + PickInside(settings.area),
                        .velocity = heading * Pick(settings.speed),
                        .lifetime = Pick(settings.lifetime),
                        .size = Pick(settings.size),
                        .angle = Pick(settings.angle),
                        .spin = Pick(settings.spin)});
}

float ParticleSystem::Pick(FloatRange range) {
  return Lerp(range.min, range.max, static_cast<float>(_random()) / static_cast<float>(_random.max()));
}

Vec2 ParticleSystem::PositionOf(const Particle& particle) const {
  const float age = particle.age, drag = settings.drag;
  // Drag makes the speed decay exponentially, so the distance levels off: speed 100 with drag 2
  // never gets beyond 50. Zero drag needs its own case, as it would divide by zero. Gravity is not
  // slowed.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  return particle.start + particle.velocity * coasted + settings.gravity * (age * age / 2);
}

float ParticleSystem::OpacityAt(float progress) const {
  // A fade of 0 never passes its test, so it is never divided by. With a fadeOut of 0.3, progress
  // 0.85 gives 0.15 / 0.3 = 0.5.
  if (progress < settings.fadeIn) return progress / settings.fadeIn;
  return 1 - progress < settings.fadeOut ? (1 - progress) / settings.fadeOut : 1;
}

void ParticleSystem::Paint(Painter& painter, const View& view) {
  Affine toScreen = view.Place(node());
  for (const Particle& particle : _particles) {
    if (particle.sprite && !particle.sprite.Verify()) continue;
    // Only the origin goes back to the birthplace; the node's present turn and scale still apply.
    if (!settings.followsNode) toScreen.origin = view.ToScreen(particle.emitterPosition);
    const float progress = particle.age / particle.lifetime;
    const Vec2 picture = particle.sprite ? particle.sprite.size() : Vec2(1);
    // Size is a width: a picture 64 wide at size 32 gets a zoom of 0.5, and its height follows.
    const float zoom = particle.size * Lerp(1.0f, settings.endScale, progress) / picture.x;
    const Vec2 heading = Heading(particle.angle + particle.spin * particle.age);
    const Affine turn{PositionOf(particle), heading * zoom, Vec2(-heading.y, heading.x) * zoom};
    const Color tint = color() * particle.color * Color{}.WithAlpha(OpacityAt(progress));

    Quad quad = MakeQuad({-picture / 2.0f, picture / 2.0f}, tint);
    for (UIVertex& corner : quad) corner.position = turn(corner.position);
    painter.PaintQuad(quad, {.sprite = particle.sprite, .zoom = zoom}, toScreen);
  }
}
