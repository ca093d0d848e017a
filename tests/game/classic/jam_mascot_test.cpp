#include <gtest/gtest.h>

#include <string>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/resources/resources.hpp"
#include "engine/render/camera.hpp"
#include "game/classic/jam/camera_extension.hpp"
#include "game/classic/jam/gubbo.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/classic/kit/voice.hpp"

namespace classic_testing {
namespace {

using KWO::AudioController;
using KWO::StreamGroup;

// Waits on a routine handle and notes when it goes on.
class Waiter : public engine::Script {
 public:
  bool resumed = false;
  void Wait(engine::RoutineHandle handle) { start_routine(engine::routine(Body(std::move(handle)))); }

 private:
  engine::Coroutine Body(engine::RoutineHandle handle) {
    co_yield handle;
    resumed = true;
  }
};

// The jam mascot built in code with its shipped animator controller.
class JamMascot : public ClassicTest {
 protected:
  JamMascot() {
    auto& mascot = engine_.create_object("Gubbo");
    mascot.set_active(false);
    engine_.create_object("Body").transform().set_parent(&mascot.transform());
    animator_ = &mascot.add_component<engine::Animator>();
    animator_->controller = engine_.resources().load<engine::AnimatorController>("Classic/Controllers/JamMascot");
    gubbo_ = &mascot.add_component<Gubbo>();
    waiter_ = &mascot.add_component<Waiter>();
    mascot.set_active(true);
    Step(2);
  }

  bool Talking() const { return animator_->get_bool("talk"); }
  bool InState(const char* state) const { return animator_->current_state_info(0).is_name(state); }

  engine::Animator* animator_ = nullptr;
  Gubbo* gubbo_ = nullptr;
  Waiter* waiter_ = nullptr;
};

// A second line list cuts the first: its clips stop, a routine waiting on the
// first handle goes on at the next frame, and "talk" ends with the second list.
TEST_F(JamMascot, ASecondTalkCutsTheFirstAndTalkEndsWithTheSecond) {
  const auto first = gubbo_->Talk("qz-125", "qz-126");
  waiter_->Wait(first);
  Step(30);
  EXPECT_TRUE(Talking());
  EXPECT_TRUE(AudioController::IsSoundPlaying("qz-125", StreamGroup::VOICE));

  const auto second = gubbo_->Talk("qz-127");
  EXPECT_FALSE(first.is_running());
  EXPECT_FALSE(waiter_->resumed);
  Step();
  EXPECT_TRUE(waiter_->resumed);
  EXPECT_FALSE(AudioController::IsSoundPlaying("qz-125", StreamGroup::VOICE));
  EXPECT_TRUE(AudioController::IsSoundPlaying("qz-127", StreamGroup::VOICE));

  const double end = Now() + classic::ClipLength("qz-127");
  while (Now() < end - 2 * kDt) {
    Step();
    ASSERT_TRUE(Talking()) << "at " << Now();
  }
  Step(6);
  EXPECT_FALSE(second.is_running());
  EXPECT_FALSE(Talking());
}

// Stops before any talk or walk leave the voice and the animator alone; once
// started, every stop releases the voice or triggers "idle" again.
TEST_F(JamMascot, StopsDoNothingBeforeTheFirstTalkOrWalk) {
  AudioController::PlaySound("qz-130", StreamGroup::VOICE);
  animator_->set_bool("talk", true);
  gubbo_->StopTalk();
  gubbo_->StopMove();
  EXPECT_TRUE(Talking());
  EXPECT_FALSE(animator_->get_bool("idle"));
  Step();
  EXPECT_TRUE(AudioController::IsSoundPlaying("qz-130", StreamGroup::VOICE));

  gubbo_->Talk("qz-131");
  Step();
  gubbo_->StopTalk();
  EXPECT_FALSE(Talking());
  Step();
  EXPECT_FALSE(AudioController::IsSoundPlaying("qz-131", StreamGroup::VOICE));
  AudioController::PlaySound("qz-132", StreamGroup::VOICE);
  gubbo_->StopTalk();
  Step();
  EXPECT_FALSE(AudioController::IsSoundPlaying("qz-132", StreamGroup::VOICE));

  gubbo_->Move({1, 0, 0}, 1, Gubbo::Direction::None, Gubbo::Direction::None);
  Step();
  gubbo_->StopMove();
  EXPECT_TRUE(animator_->get_bool("idle"));
  Step(2);
  gubbo_->StopMove();
  EXPECT_TRUE(animator_->get_bool("idle"));
}

// A walk without directions keeps the facing; a walk starting Left faces
// left (a half turn about y) for the walk, and an end Right turns back.
TEST_F(JamMascot, WalksTurnOnlyWhereTheyAreTold) {
  const engine::Vector3 facing{0, 0, 0};
  gubbo_->Move({2, 0, 0}, 0.5F, Gubbo::Direction::None, Gubbo::Direction::None);
  Step(10);
  EXPECT_EQ(gubbo_->transform().euler_angles(), facing);
  EXPECT_TRUE(InState("walk_joy"));
  Step(40);
  EXPECT_EQ(gubbo_->transform().position(), (engine::Vector3{2, 0, 0}));
  EXPECT_EQ(gubbo_->transform().euler_angles(), facing);

  const auto walk = gubbo_->Move({0, 0, 0}, 0.5F, Gubbo::Direction::Left, Gubbo::Direction::Right);
  Step(10);
  EXPECT_NEAR(gubbo_->transform().euler_angles().y, 180, 1e-3);
  Step(40);
  EXPECT_FALSE(walk.is_running());
  EXPECT_EQ(gubbo_->transform().euler_angles(), facing);
}

// The idle joy is checked 5 s after the start and every 8 s after it, and
// acts only while the mascot idles.
TEST_F(JamMascot, IdleJoysComeOnlyWhenTheMascotIdles) {
  const char* joys[] = {"gubbo_interested", "gubbo_interested_kake", "gubbo_help_pankake", "joy_gubbo_spoon"};
  const auto in_joy = [&] {
    for (const char* joy : joys) {
      if (InState(joy)) return true;
    }
    return false;
  };
  const double started = Now();
  animator_->set_bool("talk", true);  // talking through the check at 5 s
  while (Now() < started + 5.5) {
    Step();
    ASSERT_FALSE(in_joy()) << "at " << Now() - started;
  }
  animator_->set_bool("talk", false);
  bool joy_at_13 = false;
  while (Now() < started + 13.5) {
    Step();
    if (in_joy()) {
      joy_at_13 = true;
      EXPECT_GE(Now() - started, 13 - kDt);
      break;
    }
  }
  EXPECT_TRUE(joy_at_13);
}

// The camera returns to the pose an earlier scene remembered, all zeros when
// none was; z and running tweens are left alone.
TEST_F(JamMascot, TheCameraReturnsToTheRememberedPose) {
  auto& camera_object = engine_.create_object("Camera");
  camera_object.transform().set_position({3, 4, -10});
  auto& camera = camera_object.add_component<engine::Camera>();
  camera.orthographic_size = 2;
  CameraExtension::ToStartPosition(camera, 1);
  Step(70);
  EXPECT_EQ(camera_object.transform().position(), (engine::Vector3{0, 0, -10}));
  EXPECT_EQ(camera.orthographic_size, 0);

  camera_object.transform().set_position({1, 2, -10});
  camera.orthographic_size = 2.5F;
  CameraExtension::CamStartProperties(camera);
  CameraExtension::CamProperties(camera, -3, 0.5F, 1.5F, 1);
  Step(70);
  EXPECT_EQ(camera_object.transform().position(), (engine::Vector3{-3, 0.5F, -10}));
  CameraExtension::CamMoveY(camera, -1, 1.8F, 1);
  CameraExtension::CamMoveX(camera, 2, 1.8F, 1);
  Step(70);
  EXPECT_EQ(camera_object.transform().position(), (engine::Vector3{2, -1, -10}));
  EXPECT_FLOAT_EQ(camera.orthographic_size, 1.8F);
  CameraExtension::ToStartPosition(camera, 1);
  Step(70);
  EXPECT_EQ(camera_object.transform().position(), (engine::Vector3{1, 2, -10}));
  EXPECT_FLOAT_EQ(camera.orthographic_size, 2.5F);
}

}  // namespace
}  // namespace classic_testing
