/*
 * Checks how the kitchen camera travels to a requested place and when it signals that the move is
 * over. A request comes from an announced step, which supplies a transform, or from
 * CameraController::MoveCamera, whose z is a camera size and not a depth. In both cases CameraMove
 * is expected one second after the latest request, with the announced step or null. The fixture
 * stores each signal with its time, so tests can check when it came and for which step.
 */
#include <utility>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "game/pizza/cooking/camera_controller.hpp"
#include "game/pizza/cooking/cooking_camera_controller.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/fake_cooking_step.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::ACookingStepController;
using Game::Scripts::Cooking::CookingCameraController;
using Game::Scripts::Cooking::CookingStepsGroup;
namespace CameraController = Game::Scripts::Cooking::CameraController;

// The kitchen camera at (0, 0, -10), size 5, and a step whose place each test sets.
class KitchenCameraTest : public PizzaTest {
 protected:
  KitchenCameraTest() {
    engine::SceneObject& camera = engine_.create_object("Camera");
    camera.transform().set_position({0.0F, 0.0F, -10.0F});
    camera_ = &camera.add_component<engine::Camera>();
    camera_->orthographic_size = 5.0F;
    controller_ = &camera.add_component<CookingCameraController>();
    controller_->targetCamera = camera_->ref_as<engine::Camera>();
    // The place starts at the origin, the camera's own x and y, so a test that does not move it
    // asks for a move of zero length.
    place_ = &engine_.create_object("Place").transform();
    step_ = &engine_.create_object("Step").add_component<FakeCookingStep>();
    step_->cameraPosition = place_->ref_as<engine::Transform>();
    CookingCameraController::CameraMove() += [this](ACookingStepController* step) {
      moves_.emplace_back(engine_.time().unscaled_time_precise(), step);
    };
  }
  engine::Vector3 CameraPosition() const { return camera_->transform().position(); }
  // Reads the same unscaled clock that stamps the entries in moves_, so the two can be subtracted.
  double Now() const { return engine_.time().unscaled_time_precise(); }
  // Raises the announcement directly, so no steps group is needed.
  void Announce() { CookingStepsGroup::BeforeStepChange().raise(*step_); }
  // Steps until `seconds` have passed (rounded to whole frames).
  void Wait(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }

  engine::Camera* camera_ = nullptr;
  CookingCameraController* controller_ = nullptr;
  engine::Transform* place_ = nullptr;
  FakeCookingStep* step_ = nullptr;
  // The time of each signal and its step, which is null when no step was announced.
  std::vector<std::pair<double, ACookingStepController*>> moves_;
};

TEST_F(KitchenCameraTest, ANewStepsPlaceIsReachedInOneSecondKeepingTheCamerasDepth) {
  // The depth of 7 must be ignored: the camera ends at z = -10, where it began.
  place_->set_position({4.0F, 2.0F, 7.0F});
  Announce();
  Wait(0.5);
  // The bounds are loose on purpose: halfway through, the camera must be between the ends,
  // whatever the easing.
  EXPECT_GT(CameraPosition().x, 0.5F);
  EXPECT_LT(CameraPosition().x, 3.5F);
  EXPECT_TRUE(moves_.empty());
  Wait(0.6);
  EXPECT_EQ(CameraPosition(), engine::Vector3(4.0F, 2.0F, -10.0F));
  ASSERT_EQ(moves_.size(), 1U);
  EXPECT_EQ(moves_[0].second, step_);
}

// Even with no distance to cover, the signal must wait the full second and not come at once.
TEST_F(KitchenCameraTest, AStepAtTheCamerasPlaceStillSignalsAfterOneSecond) {
  const double start = Now();
  Announce();
  Wait(0.9);
  EXPECT_TRUE(moves_.empty());
  Wait(0.2);
  ASSERT_EQ(moves_.size(), 1U);
  // A signal can fall only on a frame, so it may be up to one frame off; 1e-6 absorbs rounding.
  EXPECT_NEAR(moves_[0].first - start, 1.0, kDt + 1e-6);
}

TEST_F(KitchenCameraTest, ANearRequestJumpsAtOnceAndSignalsTheCurrentStepAfterOneSecond) {
  Announce();
  Wait(1.1);
  // Forgets the signal of the announcement, so that the one counted below belongs to the near
  // request.
  moves_.clear();
  // The position is checked without a frame in between, so a request only 0.05 units away must be
  // applied inside the call.
  CameraController::MoveCamera({0.05F, 0.0F, 0.0F});
  EXPECT_EQ(CameraPosition(), engine::Vector3(0.05F, 0.0F, -10.0F));
  Wait(0.9);
  EXPECT_TRUE(moves_.empty());
  Wait(0.2);
  ASSERT_EQ(moves_.size(), 1U);
  EXPECT_EQ(moves_[0].second, step_);
}

TEST_F(KitchenCameraTest, TheRequestsDepthSetsTheSizeOnlyWhenAboveZero) {
  CameraController::MoveCamera({3.0F, 0.0F, 0.0F});
  Wait(1.1);
  EXPECT_FLOAT_EQ(camera_->orthographic_size, 5.0F);
  EXPECT_EQ(CameraPosition(), engine::Vector3(3.0F, 0.0F, -10.0F));
  // x and y stay the same, so only the size has to change, from 5 to 3.5.
  CameraController::MoveCamera({3.0F, 0.0F, 3.5F});
  Wait(1.1);
  EXPECT_FLOAT_EQ(camera_->orthographic_size, 3.5F);
}

// Each request replaces the one before and restarts the second, so 60 requests produce a single
// signal.
TEST_F(KitchenCameraTest, RequestsEveryFrameSignalOnceOneSecondAfterTheLast) {
  for (int frame = 0; frame < 60; ++frame) {
    CameraController::MoveCamera({0.2F * static_cast<float>(frame), 1.0F, 0.0F});
    Step();
  }
  // The last request was made before the loop's final Step, hence one frame earlier than now.
  const double last = Now() - kDt;
  Wait(2.0);
  ASSERT_EQ(moves_.size(), 1U);
  EXPECT_NEAR(moves_[0].first - last, 1.0, kDt + 1e-6);
  EXPECT_EQ(moves_[0].second, nullptr);  // no step was announced
  // The last frame index is 59, so the camera ends at x = 0.2 x 59 = 11.8.
  EXPECT_EQ(CameraPosition(), engine::Vector3(0.2F * 59, 1.0F, -10.0F));
}

// Tries both kinds of request on the disabled controller and waits past the time at which either
// would have signalled.
TEST_F(KitchenCameraTest, ADisabledControllerNoLongerMovesTheCamera) {
  controller_->set_enabled(false);
  place_->set_position({4.0F, 2.0F, 0.0F});
  Announce();
  CameraController::MoveCamera({-3.0F, 0.0F, 2.0F});
  Wait(1.5);
  EXPECT_EQ(CameraPosition(), engine::Vector3(0.0F, 0.0F, -10.0F));
  EXPECT_TRUE(moves_.empty());
}

}  // namespace
}  // namespace pizza_testing
