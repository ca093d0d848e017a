/*
 * Tests the scripted player that other tests use to drive the game. Its waits give a result that
 * is false on failure and carries a message naming the step and the current scene. Its gestures
 * are written to a recording, which is parsed back here and compared input by input with what was
 * fed in.
 */
#include "support/child/scripted_child.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/input_script.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "tween/tw.hpp"

namespace {

using ::testing::HasSubstr;
using Kind = engine::ScriptedInputKind;

TEST(ScriptedChild, AFailedWaitNamesTheStepAndTheScene) {
  test_support::ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  // The frame limit is kept small because the wait is meant to run out, and the message repeats
  // it.
  const auto scene = child.wait_for_scene("Nowhere", 3);
  EXPECT_FALSE(scene);
  EXPECT_THAT(scene.message(),
              HasSubstr("waited 3 frames for scene Nowhere active with no transition running in scene MainMenu"));
  const auto present = child.wait_present("No/Such", 2);
  EXPECT_FALSE(present);
  EXPECT_THAT(present.message(), HasSubstr("'No/Such' to be present in scene MainMenu"));
  const auto tapped = child.tap("No/Such");
  EXPECT_FALSE(tapped);
  EXPECT_THAT(tapped.message(), HasSubstr("no 'No/Such' to tap in scene MainMenu"));
}

TEST(ScriptedChild, WaitsForAVoiceLineAndATween) {
  test_support::ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  KWO::Audio::AudioControllerBase::PlayVoice("ikonka");  // 0.15 s
  EXPECT_TRUE(child.wait_voice_started("ikonka", 1));
  EXPECT_TRUE(child.wait_voice_ended("ikonka", 30));

  engine::SceneObject& box = child.engine().create_object("Box");
  const engine::tw::Tween tween = engine::tw::move(box.transform().ref_as<engine::Transform>(), {1, 0, 0}, 0.25f);
  // 3 frames are too few for a 0.25 s tween, so this wait fails, and the same tween is then waited
  // for again with a larger limit.
  const auto early = child.wait_tween_done(tween, 3);
  EXPECT_FALSE(early);
  EXPECT_THAT(early.message(), HasSubstr("a tween to be done in scene MainMenu"));
  EXPECT_TRUE(child.wait_tween_done(tween, 30));
}

// Frame by frame: a swipe presses, moves over its frames and releases; a key
// and a text follow. The recording holds each in the frame it was fed in.
TEST(ScriptedChild, RecordsEveryGestureInTheFramesItWasFedIn) {
  test_support::ScriptedChild child;
  ASSERT_TRUE(child.wait_for_scene("MainMenu"));
  // The recording may already hold inputs, so their count is kept and skipped below.
  const std::size_t before = engine::parse_input_script(child.recording()).value->size();
  // Positions are recorded as fractions of the screen: 192 px is 0.1 and 576 px is 0.3, so the two
  // moves land on 0.2 and 0.3.
  child.swipe({192, 108}, {576, 108}, 2);
  child.key(engine::KeyCode::A);
  child.text("hi");
  child.step();

  auto script = engine::parse_input_script(child.recording());
  ASSERT_TRUE(script) << script.error;
  const std::vector<engine::ScriptedInput> fed(script.value->begin() + static_cast<std::ptrdiff_t>(before),
                                               script.value->end());
  struct Expected {
    Kind kind;
    float x;
    int frame;  // after the swipe's press
    std::string word;
  };
  // The release follows the last move by one frame at the same place. The key shares the release's
  // frame, and the text comes one frame later.
  const Expected expected[] = {{Kind::Down, 0.1f, 0, ""}, {Kind::Move, 0.2f, 1, ""}, {Kind::Move, 0.3f, 2, ""},
                               {Kind::Up, 0.3f, 3, ""},   {Kind::Key, 0.0f, 3, "a"},  {Kind::Text, 0.0f, 4, "hi"}};
  // The loop below indexes both lists together, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(fed.size(), std::size(expected)) << child.recording();
  for (std::size_t i = 0; i < fed.size(); ++i) {
    EXPECT_EQ(fed[i].kind, expected[i].kind) << i;
    EXPECT_FLOAT_EQ(fed[i].x, expected[i].x) << i;
    // Times count from the press, so the frames spent reaching the menu do not matter.
    EXPECT_NEAR(fed[i].time - fed[0].time, expected[i].frame * test_support::ScriptedChild::kFrameTime, 1e-5) << i;
    EXPECT_EQ(fed[i].word, expected[i].word) << i;
  }
}

}  // namespace
