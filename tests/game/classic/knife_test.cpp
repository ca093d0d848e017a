/*
 * Moves a knife component between its states in a scene built in code and measures where it
 * stands. Three separate pose objects serve as targets, and the test compares the knife's
 * transform with them after a set number of frames. Frame counts stand in for time, so the numbers
 * of steps are tied to the length of a cut.
 */
#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/kitchen_tools/knife_controller.hpp"

namespace classic_testing {
namespace {

class KnifeTest : public ClassicTest {
 protected:
  KnifeTest() {
    auto& object = engine_.create_object("knife");
    // Inactive until its three poses are assigned, so activation finds them in place.
    object.set_active(false);
    knife_ = &object.add_component<KnifeController>();
    knife_->BasePosition = Pose("base", {0, 0, 0}, 0);
    knife_->ReadyToSlicePosition = Pose("ready", {2, 1, 0}, 30);
    knife_->EndSlicePosition = Pose("end", {1, -1, 0}, 330);
    object.set_active(true);
    Step();
  }
  engine::Ref<engine::Transform> Pose(const char* name, engine::Vector3 at, float z) {
    auto& pose = engine_.create_object(name);
    pose.transform().set_position(at);
    pose.transform().set_euler_angles({0, 0, z});
    return pose.transform().ref_as<engine::Transform>();
  }
  float Distance(const engine::Ref<engine::Transform>& pose) const {
    return (knife_->transform().position() - pose->position()).magnitude();
  }
  KnifeController* knife_ = nullptr;
};

// The newest knife is the scene's; a cut glides through the butter and is
// back over it 0.5 s after the call, even when the rest pose was asked between.
TEST_F(KnifeTest, ACutReturnsOverTheButterAfterHalfASecond) {
  EXPECT_EQ(KnifeController::inst().get(), knife_);
  knife_->ChangeState(KnifeState::Sliced);
  Step(30);
  EXPECT_NEAR(Distance(knife_->EndSlicePosition), 0, 1e-3);
  EXPECT_NEAR(knife_->transform().euler_angles().z, 330, 1e-2);
  Step(31);
  EXPECT_NEAR(Distance(knife_->ReadyToSlicePosition), 0, 1e-3);

  // Idle comes 10 frames into the cut, before the half second is up, and 60 more frames run past
  // the return.
  knife_->ChangeState(KnifeState::Sliced);
  Step(10);
  knife_->ChangeState(KnifeState::Idle);
  Step(60);
  EXPECT_NEAR(Distance(knife_->ReadyToSlicePosition), 0, 1e-3) << "the pending return wins over the rest pose";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
