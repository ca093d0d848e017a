#pragma once

#include <functional>

#include "engine/core/scene_object.hpp"
#include "support/child/scripted_child.hpp"

namespace classic_testing {

// The child's moves in the dough scenes.
// Whisking: a held stroke from `at`, back and forth, while `whisking` holds (at most 340 frames).
inline void Whisk(test_support::ScriptedChild& child, engine::Vector2 at, const std::function<bool()>& whisking) {
  child.press(at);
  for (int frame = 0; frame < 340 && whisking(); ++frame) {
    child.step();
    child.move({at.x + ((frame / 10) % 2 == 0 ? 1.0F : -1.0F) * static_cast<float>(frame % 10) * 6, at.y});
  }
  child.step();
  child.release(at);
}

// The sponge shows with the first press: take it at `sponge` and wipe the first drop.
inline void WipeFirstDrop(test_support::ScriptedChild& child, engine::Vector3 sponge_at) {
  const auto sponge = child.screen_point(sponge_at);
  const auto drop = child.find("капля 1")->transform().position();
  const auto over_drop = child.screen_point(engine::Vector3{drop.x + 0.25F, drop.y - 0.25F, 0});
  child.press(sponge);
  for (int frame = 1; frame <= 10; ++frame) {
    child.step();
    child.move(engine::Vector2::lerp(sponge, over_drop, static_cast<float>(frame) / 10));
  }
  child.step(20);
  child.release(over_drop);
  child.step();
}

}  // namespace classic_testing
