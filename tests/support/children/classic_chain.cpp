#include "classic_chain.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace classic_testing {

void TapDishOnTheMap(test_support::ScriptedChild& child, const char* button) {
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  ASSERT_TRUE(child.wait_fade_gone(120));
  child.step(360);  // the ads manager comes 5 s into a run; leaving a dish before then is an error
  ASSERT_TRUE(child.tap("MenuCanvas/Play"));
  ASSERT_TRUE(child.wait_for_scene("Map"));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(child.wait_active(button, 1200));
  auto* shown = child.find(button);
  // The dish buttons pop in one after another.
  ASSERT_TRUE(child.wait_until("the dish button popped in",
                               [shown] { return shown->transform().local_scale().x > 0.999F; }, 1200));
  ASSERT_TRUE(child.tap(button));
}

void PlayThroughTheEatingToTheMap(test_support::ScriptedChild& child, std::initializer_list<PlayScene> scenes,
                                  int wait_frames) {
  for (const PlayScene play : scenes) {
    play(child);
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(child.wait_for_scene("Eating", wait_frames));
  ASSERT_TRUE(child.wait_for_scene("Map", wait_frames));
}

}  // namespace classic_testing
