#pragma once

#include <vector>

/// Draws an index by weight in constant time (Walker's alias method). A weight of 0 is never drawn,
/// unless all are 0, which always gives index 0.
class WAM {
public:
  explicit WAM(std::vector<float> weights);

  void Setup();
  /// Throws when there are no weights.
  int SelectOne() const;
  /// The draw for a uniform value in [0, 1].
  int Select(float uniform) const;

private:
  std::vector<float> _weights;
  /// The chance that a slot keeps its own index instead of giving its alias.
  std::vector<float> _keep;
  std::vector<int> _alias;
};

namespace MyRandom {

float NextGaussian(float mu, float sigma);
float NextExp(float lambda);

}  // namespace MyRandom
