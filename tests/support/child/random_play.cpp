/*
 * Plays seeded random input on a ScriptedChild within one scene, checking before each round that
 * the scene is still active and letting six frames pass after each action.
 */
#include "support/child/random_play.hpp"

#include <random>

#include "engine/app/screen.hpp"
#include "engine/core/engine.hpp"

namespace test_support {

void PlayAtRandom(ScriptedChild& child, std::string_view scene, std::uint32_t seed, int rounds) {
  const auto& screen = child.engine().facts().screen();
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> x(0, static_cast<float>(screen.width()));
  std::uniform_real_distribution<float> y(0, static_cast<float>(screen.height()));
  std::uniform_int_distribution<int> action(0, 9);
  for (int round = 0; round < rounds && child.active_scene() == scene; ++round) {
    const engine::Vector2 at{x(random), y(random)};
    // Ten equally likely draws: 0 is escape, 1 and 2 a swipe, 3 a double tap, and 4 to 9 a single
    // tap, about six rounds in ten.
    switch (action(random)) {
      case 0:
        child.key(engine::KeyCode::Escape);
        break;
      case 1:
      case 2:
        child.swipe(at, {x(random), y(random)}, 12);
        break;
      case 3:
        child.tap(at);
        child.step();
        child.tap(at);
        break;
      default:
        child.tap(at);
        break;
    }
    child.step(6);
  }
}

}  // namespace test_support
