/*
 * Draws numbers from one shared generator, so each draw moves the sequence on for later callers;
 * Secure leaves it untouched.
 */
#include "engine/base/Random.h"

#include <random>

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the span of two ints can overflow an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Generator()() % count));
}

float Random::Value() {
  // A float holds every integer up to this exactly, so 1 is reachable.
  constexpr uint32_t Steps = (1 << 24) - 1;
  return static_cast<float>(Generator()() & Steps) / Steps;
}

int Random::Secure(int count) {
  std::random_device source("/dev/urandom");
  return std::uniform_int_distribution(0, count - 1)(source);
}
