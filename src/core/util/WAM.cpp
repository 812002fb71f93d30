/*
 * Turns uniform random numbers into weighted, Gaussian and exponential draws. Setup builds the
 * slot table that Select reads, so it must run again if the weights change.
 */
#include "core/util/WAM.h"

#include <numeric>

#include "engine/base/Random.h"

namespace {

/// In (0, 1], so that it has a logarithm.
float PositiveUniform() {
  return std::max(Random::Value(), 1e-7f);
}

}  // namespace

WAM::WAM(std::vector<float> weights) : _weights(std::move(weights)) {
  Setup();
}

void WAM::Setup() {
  const int count = static_cast<int>(_weights.size());
  const auto sum = static_cast<float>(std::accumulate(_weights.begin(), _weights.end(), 0.0));
  _keep.resize(count);
  _alias.assign(count, 0);

  std::vector<int> small, large;
  for (int i = 0; i < count; ++i) {
    // Scaled to average 1. NAN, for an all-zero sum, fails every comparison, so Select falls
    // through to alias 0.
    _keep[i] = sum != 0 ? _weights[i] * static_cast<float>(count) / sum : NAN;
    (_keep[i] < 1 ? small : large).push_back(i);
  }
  while (!small.empty() && !large.empty()) {
    const int taker = small.back(), giver = large.back();
    small.pop_back();
    _alias[taker] = giver;
    // The giver pays for the taker's gap: weights 1 and 3 start as 0.5 and 1.5, and end as 0.5
    // with alias 1, and 1.
    _keep[giver] += _keep[taker] - 1;
    if (_keep[giver] >= 1) continue;
    large.pop_back();
    small.push_back(giver);
  }
  // Rounding can leave a slot just short of 1; its alias would be index 0, whatever that weighs.
  for (const int leftOver : small) {
    if (_weights[leftOver] > 0) _alias[leftOver] = leftOver;
  }
}

int WAM::SelectOne() const {
  return Select(Random::Value());
}

int WAM::Select(float uniform) const {
  const float scaled = std::min(uniform, std::nextafter(1.0f, 0.0f)) * static_cast<float>(_keep.size());
  // The product can still round up to the size. With no weights the slot is -1, and at() throws.
  const int slot = std::min(static_cast<int>(scaled), static_cast<int>(_keep.size()) - 1);
  return scaled - static_cast<float>(slot) < _keep.at(slot) ? slot : _alias[slot];
}

float MyRandom::NextGaussian(float mu, float sigma) {
  // Box-Muller, using just the sine half.
  const float radius = std::sqrt(-2 * std::log(PositiveUniform()));
  return radius * std::sin(6.2831855f * Random::Value()) * sigma + mu;
}

float MyRandom::NextExp(float lambda) {
  return -std::log(PositiveUniform()) / lambda;
}
