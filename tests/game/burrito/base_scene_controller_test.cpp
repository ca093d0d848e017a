/*
 * Checks how a scene controller treats the static instance slot, background music and playing
 * sounds as it is added, disabled and enabled. The tests add scripts to the fixture's engine, step
 * frames and then ask which clips play in which stream group. Music depends on a live DataScript,
 * so the tests that expect it add one before the controller.
 */
#include "game/burrito/scene/base_scene_controller.hpp"

#include <gtest/gtest.h>

#include "burrito_fixture.hpp"
#include "engine/core/scene.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {

using Burrito::testing::BurritoTest;
using KWO::StreamGroup;

class BaseSceneControllerTest : public BurritoTest {
 protected:
  // The clips outlast the few frames a test steps, so a silent clip was stopped and did not simply
  // run out.
  BaseSceneControllerTest() {
    for (const char* clip : {"Loop 27 song", "Loop 101 song", "Loop 102 song"}) AddClip(clip, 60);
    AddClip("effect", 5);
    AddClip("voice", 5);
  }
  // Accepts whichever of the three loops was picked, so no test depends on the choice.
  bool AnyMusic() const {
    return Playing("Loop 27 song", StreamGroup::MUSIC) || Playing("Loop 101 song", StreamGroup::MUSIC) ||
           Playing("Loop 102 song", StreamGroup::MUSIC);
  }
};

TEST_F(BaseSceneControllerTest, RemembersItsSceneAndLeavesTheInstanceSlotAlone) {
  BaseSceneController& controller = Add<BaseSceneController>("Controller");
  EXPECT_EQ(BaseSceneController::GetID(), controller.object().scene().name());
  EXPECT_FALSE(BaseSceneController::Instance());
  BaseSceneController::Instance(controller.ref_as<BaseSceneController>());
  EXPECT_EQ(BaseSceneController::Instance().get(), &controller);
}

TEST_F(BaseSceneControllerTest, DisablingStopsEffectsAndVoicesButNotTheMusicAndEnablingAsksForMusicAgain) {
  DataScript& data = Add<DataScript>("DataScript");
  data.timerForChangeMusic = 0;
  BaseSceneController& controller = Add<BaseSceneController>("Controller");
  EXPECT_TRUE(AnyMusic());
  KWO::AudioController::PlaySound("effect", StreamGroup::FX);
  KWO::AudioController::PlaySound("voice", StreamGroup::VOICE);
  Step();
  controller.set_enabled(false);
  EXPECT_FALSE(Playing("effect", StreamGroup::FX));
  EXPECT_FALSE(Playing("voice", StreamGroup::VOICE));
  EXPECT_TRUE(AnyMusic());
  // Moves the clock on from the first music request, so that a time near Now() must come from
  // enabling.
  Step(3);
  controller.set_enabled(true);
  EXPECT_NEAR(data.timeLastChangeBackgroundMusic, Now(), 1e-3);
}

TEST_F(BaseSceneControllerTest, WithoutALiveDataObjectNoMusicIsAskedFor) {
  Add<BaseSceneController>("Alone");
  EXPECT_FALSE(AnyMusic());
  DataScript& ended = Add<DataScript>("Ended");
  engine_.destroy(ended.object());
  // Destruction is deferred to the frame, so the instance is gone after this step.
  Step();
  // Stops the test here if the instance is still live, since the last check would then prove
  // nothing.
  ASSERT_FALSE(DataScript::Instance());
  Add<BaseSceneController>("AfterTheRolls");
  EXPECT_FALSE(AnyMusic());
}

}  // namespace
