#include "dough_moves.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace classic_testing {

::testing::AssertionResult WaitForDoughStep(test_support::ScriptedChild& child, const int& counter, int step,
                                            int frames) {
  return child.wait_until("dough step " + std::to_string(step), [&counter, step] { return counter == step; }, frames);
}

// Whisking: a held stroke from `at`, back and forth, while `whisking` holds (at most 340 frames).
void Whisk(test_support::ScriptedChild& child, engine::Vector2 at, const std::function<bool()>& whisking) {
  child.press(at);
  for (int frame = 0; frame < 340 && whisking(); ++frame) {
    child.step();
    child.move({at.x + ((frame / 10) % 2 == 0 ? 1.0F : -1.0F) * static_cast<float>(frame % 10) * 6, at.y});
  }
  child.step();
  child.release(at);
}

// The sponge shows with the first press: take it at `sponge` and wipe the first drop.
void WipeFirstDrop(test_support::ScriptedChild& child, engine::Vector3 sponge_at) {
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

// The whisk step with one splash, then the sponge on its drop; `counter` is
// the level's step counter (whisk 9, sponge 10).
void SplashWhiskAndWipe(test_support::ScriptedChild& child, const int& counter, int frames) {
  ASSERT_TRUE(child.tap("миска"));
  ASSERT_TRUE(child.wait_active("капля 1"));
  Whisk(child, child.screen_point(engine::Vector3{0, 3.8F, 0}), [&counter] { return counter == 9; });
  ASSERT_TRUE(child.wait_until("the sponge step", [&counter] { return counter == 10; }, frames));
  child.step();
  WipeFirstDrop(child, {6.4F, -3.4F, 0});  // where the hidden sponge shows
}

// The oven: the bowl, the tray or form, then plus `presses` times; `step` is the oven's step counter.
void PlayOven(test_support::ScriptedChild& child, const char* scene, const char* form, const int& step,
                     int presses, int frames) {
  ASSERT_TRUE(child.wait_for_scene(scene, frames));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.tap("миска"));
  ASSERT_TRUE(child.wait_until("the form step", [&step] { return step == 2; }, frames));
  ASSERT_TRUE(child.tap(form));
  ASSERT_TRUE(child.wait_until("the timer step", [&step] { return step == 3; }, frames));
  for (int press = 0; press < presses; ++press) {
    ASSERT_TRUE(child.tap("plus"));
    child.step(2);
  }
}

}  // namespace classic_testing
