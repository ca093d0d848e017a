/*
 * Plays a seeded run of random taps, drags and double taps on a ScriptedChild, asking before each
 * gesture whether to go on.
 */
#include "support/child/random_gestures.hpp"

#include <array>
#include <random>

namespace test_support {

void PlayRandomGestures(ScriptedChild& child, engine::Vector2 low, engine::Vector2 high, std::uint32_t seed, int gestures,
                        int most_frames_between, const std::function<bool()>& going_on) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> x(low.x, high.x);
  std::uniform_real_distribution<float> y(low.y, high.y);
  for (int gesture = 0; gesture < gestures && (!going_on || going_on()); ++gesture) {
    // Braces evaluate left to right, so x is drawn before y and a seed keeps its points.
    const engine::Vector2 from{x(random), y(random)};
    switch (random() % 3) {
      case 0:
        child.tap(from);
        break;
      case 1: {
        const std::array path{from, engine::Vector2{x(random), y(random)}};
        child.drag(path, 3);
        break;
      }
      default:
        child.tap(from);
        child.tap(from);
    }
    // The bound is a divisor, so it must be at least 1; 1 gives no extra frames.
    child.step(static_cast<int>(random() % static_cast<unsigned>(most_frames_between)));
  }
}

}  // namespace test_support
