#pragma once

#include "engine/core/random.hpp"
#include "engine/math/vector3.hpp"

namespace engine::tw {

struct ShakeOptions {
  Vector3 strength{1, 1, 1};
  int vibrato = 10;         // direction changes over the shake
  float randomness = 90.0f; // degrees a new direction may stray from the reverse of the last
  bool fade_out = true;     // amplitude falls linearly to 0
};

// Offsets of a shake: `vibrato` straight legs between random points, the
// last leg ending at zero offset. Legs are drawn from the given generator
// as the shake reaches them, so one seed gives one shake.
class Shake {
 public:
  void reset() { leg_ = -1; }
  // Offset at fraction t in [0, 1] of the shake.
  Vector3 offset_at(float t, const ShakeOptions& options, Random& random);

 private:
  Vector3 leg_end(int leg, const ShakeOptions& options, Random& random);

  int leg_ = -1;
  Vector3 from_{};
  Vector3 to_{};
  Vector3 direction_{};
};

}  // namespace engine::tw
