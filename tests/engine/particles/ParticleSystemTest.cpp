/*
 * Runs particle systems through simulated seconds and checks how many particles live, when playing
 * ends and where a particle is drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/draw/DrawTest.h"

namespace {

using ParticleSystemTest = DrawTest;

TEST_F(ParticleSystemTest, BurstsStreamsAndDiesOut) {
  auto& particles =
      scene.Add<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 10, .duration = 1.05f, .lifetime = 2});
  particles.Play();
  EXPECT_EQ(particles.particleCount(), 5);
  // The stream adds 10 a second for 1.05 seconds, so 10 join the burst of 5. None has reached its
  // lifetime of 2 yet; two seconds later all have, and playing ends.
  Seconds(1.5f);
  EXPECT_EQ(particles.particleCount(), 15);
  Seconds(2);
  EXPECT_FALSE(particles.isPlaying());

  particles.settings = {.burst = 3, .loop = true, .lifetime = 9, .maxParticles = 8};
  particles.Play();
  Seconds(1.5f);
  particles.Stop();
  Seconds(2);
  EXPECT_EQ(particles.particleCount(), 6);
  // Stop left the living particles alone, as their lifetime is 9. Of the 100 asked for, two fit
  // under maxParticles: 6 + 2 = 8.
  particles.Emit(100);
  EXPECT_EQ(particles.particleCount(), 8);
  scene.SetActive(false);
  EXPECT_EQ(particles.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOnFromWhereTheyWereBorn) {
  Node& emitter = canvas.AddChild("emitter");
  emitter.Add<ParticleSystem>(ParticleSettings{.colors = {Red},
                                               .playOnEnable = true,
                                               .burst = 1,
                                               .lifetime = 5,
                                               .speed = 400,
                                               .direction = 90,
                                               .size = 100});
  emitter.SetAnchoredPosition({200, 0});
  // This frame lets the particle be born at x 200 before the emitter moves away. One second at
  // speed 400 straight up then takes it to (200, 400), not (-200, 400).
  Frames(1);
  emitter.SetAnchoredPosition({-200, 0});
  Seconds(1);
  EXPECT_TRUE(Shows(Red, {200, 400}));
}

}  // namespace
