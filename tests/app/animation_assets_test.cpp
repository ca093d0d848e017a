/*
 * Loads the finger skeleton, the finger prefab and a sample animator controller from the game's
 * asset folder and checks the names, lengths and events they carry. The fixture builds an engine
 * for each test, and the tests reach the assets through its resources by path. Two of them only
 * read the loaded data; the prefab test also steps the engine so that the skeleton really
 * animates.
 */
#include <gtest/gtest.h>

#include "engine/animator/animator_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/resources.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"

namespace engine {
namespace {

using skeleton::SkeletonAnimation;
using skeleton::SkeletonData;

struct AnimationAssetsTest : ::testing::Test {
  // Declared before the engine, so the capture exists while the engine is built and until it is
  // destroyed.
  LogCapture log;
  Engine engine{[] {
    EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;  // the project's sorting layers
    return config;
  }()};
};

// The finger hints play these by name; a missing one only logs at run time.
TEST_F(AnimationAssetsTest, TheFingerSkeletonHasEveryHintAnimation) {
  const auto finger = engine.resources().load<SkeletonData>("FingerTutorial/Finger");
  ASSERT_NE(finger, nullptr);
  for (const char* name :
       {"Tap", "Tap_Scaling", "Tap_Down", "Tap_Down_Idle", "Tap_Up", "Idle", "Double_Tap", "Point_Up", "Point_Down",
        "Point_Left", "Point_Right", "Swipe_Up", "Swipe_Down", "Swipe_Left", "Swipe_Right", "Swipe_Up_Stationary",
        "Swipe_Down_Stationary", "Swipe_Left_Stationary", "Swipe_Right_Stationary", "Twist_ClockWise",
        "Twist_AntiClockWise", "Twist_CounterClockWise", "Shake", "Clean", "Wipe", "Zoom_In", "Zoom_Out"}) {
    SCOPED_TRACE(name);
    const auto duration = finger->animation_duration(name);
    // Fatal because the duration is dereferenced next; the trace above tells which name is
    // missing.
    ASSERT_TRUE(duration);
    EXPECT_GT(*duration, 0.0f);
  }
}

TEST_F(AnimationAssetsTest, TheFingerTemplatePressesAndHoldsWithItsSprite) {
  SceneObject* finger = instantiate(engine.resources().load<Template>("FingerTutorial/Prefabs/FingerPrefab"));
  ASSERT_NE(finger, nullptr);
  auto* skeleton = finger->get_component<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  engine.step(1.0 / 60);
  skeleton->state()->set_animation(0, "Tap_Down", false);
  skeleton->state()->add_animation(0, "Tap_Down_Idle", true, 0);
  // Thirty frames of 1/60 s make 0.5 s, in which Tap_Down must have ended and the queued idle
  // taken over.
  engine.step_frames(30, 1.0 / 60);
  EXPECT_EQ(skeleton->state()->current(0)->animation_name(), "Tap_Down_Idle");
  EXPECT_LT(skeleton->skeleton()->find_bone("hand")->scale_x, 1.0f);  // pressed
  EXPECT_TRUE(skeleton->has_content());
  EXPECT_TRUE(log.records().empty());
}

TEST_F(AnimationAssetsTest, TheSampleControllerListsItsClipsAndTheirEvent) {
  const auto controller = engine.resources().load<AnimatorController>("Samples/Pulse");
  ASSERT_NE(controller, nullptr);
  const auto clips = controller->clips();
  // The size is fatal here because the checks below index into the list.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1].name, "pulse_pop");
  EXPECT_FLOAT_EQ(clips[1].length, 0.4f);
  const auto events = controller->clip_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].method, "OnPopped");
  EXPECT_FLOAT_EQ(events[0].time, 0.4f);
}

}  // namespace
}  // namespace engine
