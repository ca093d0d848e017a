/*
 * Takes a pizza through the baking step: dropped on the left place, carried along the belt through
 * the oven, then dragged to the end place. The fixture builds the conveyor and the oven trigger,
 * and records starts, finishes and camera requests through the step's events. The tests call
 * Initiate, then StartStep, drop the pizza and step frames of 0.1 s past the ride. They also cover
 * the idle tips and belt sound during a long ride, the camera's delayed end of move and a start
 * without a pizza.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/box_collider_2d.hpp"
#include "game/pizza/cooking/camera_controller.hpp"
#include "game/pizza/cooking/cooking_camera_controller.hpp"
#include "game/pizza/kit/helper_item.hpp"
#include "game/pizza/steps/last_steps_fixture.hpp"
#include "game/pizza/steps/step7_bake.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Step7Bake;

// The conveyor from (-2, -1) to (3, -1) with the oven's "Forge" trigger at
// x 0.5 and the end place at (6, -1); a 5 s ride moves the belt by 3; the
// belt sound and the step's lines are clips; idle tips every 4 s.
class BakeStepTest : public LastStepsTest {
 protected:
  BakeStepTest()
      : LastStepsTest({{"pizza-qz-128", 2.5}, {"pizza-qz-130", 1.6}, {"pizza-qz-131", 2.4}, {"ConveyorWork", 1.0}}) {
    engine::SceneObject& oven = engine_.create_object("Oven");
    oven.set_tag("Forge");
    oven.transform().set_position({0.5F, 0, 0});
    auto& trigger = oven.add_component<engine::BoxCollider2D>();
    trigger.is_trigger = true;
    // The trigger spans x 0.3 to 0.7 and y -1.5 to 1.5, so a pizza riding at y -1 from -2 to 3
    // meets its middle halfway. Moving the belt out of that height would leave the pizza unbaked.
    trigger.size = {0.4F, 3};
    engine::SceneObject& glow = engine_.create_object("OvenGlow");
    engine::SceneObject& belt = engine_.create_object("Belt");
    // Switched off while the sound is chosen, so the helper is already set to the belt's clip when
    // it comes on.
    belt.set_active(false);
    auto& sound = belt.add_component<PlaySoundHelper>();
    sound.sound = AudioHelper::Sound::ConveyorWork;
    belt.set_active(true);
    engine::SceneObject& kitchen = engine_.create_object("Step7Bake");
    kitchen.set_active(false);
    step_ = &kitchen.add_component<Step7Bake>();
    step_->pizzaLeftPosition = Place("Left", {-2, -1, 0}).ref_as<engine::Transform>();
    step_->pizzaRightPosition = Place("Right", {3, -1, 0}).ref_as<engine::Transform>();
    step_->pizzaEndPosition = Place("End", {6, -1, 0}).ref_as<engine::Transform>();
    step_->pizzasManager = pizzas_;
    step_->conveyor = belt.transform().ref_as<engine::Transform>();
    step_->soundHelper = sound.ref_as<PlaySoundHelper>();
    step_->bakePizza = glow.ref();
    auto& helper = kitchen.add_component<Game::Scripts::Vorlo::HelperItem>();
    helper.delayBetweenTips = 1;
    helper.doInsteadPlayer = false;
    helper.helperItem = step_->ref_as<engine::Component>();
    // Comes after the places, conveyor, sound and tip helper are wired, since activation lets the
    // components run.
    kitchen.set_active(true);
    CountFinishes(*step_);
    step_->AddCookStepStart([this] { ++started_; });
    // The event is reached through the class, so the step's requests are recorded here even with
    // no camera controller in the scene.
    Game::Scripts::Cooking::CameraController::NeedCamera().add(
        [this](engine::Vector3 target) { cameraRequests_.push_back(target); });
    Step();
  }

  void Start() {
    // Initiate has to come first: it looks for the pizza that StartStep then makes draggable.
    step_->Initiate();
    step_->StartStep();
    Step();
  }
  static bool BeltSounds() { return KWO::AudioController::IsSoundPlaying("ConveyorWork", KWO::StreamGroup::FX); }
  float PizzaBakedAlpha() { return ThePizza().pizzaBakedSprite->color.a; }

  Step7Bake* step_ = nullptr;
  int started_ = 0;
  std::vector<engine::Vector3> cameraRequests_;
};

TEST_F(BakeStepTest, ThePizzaGoesOntoTheBeltThroughTheOvenAndOffToTheEnd) {
  EXPECT_FALSE(step_->bakePizza->active_self());
  Start();
  EXPECT_EQ(started_, 1);
  EXPECT_TRUE(Says("pizza-qz-128"));
  EXPECT_TRUE(FingerShown());
  EXPECT_TRUE(PizzaDrag().isActive);
  EXPECT_EQ(PizzaDrag().TargetObject(), step_->pizzaLeftPosition->object().ref());

  // Half a unit left of the place at -2, so this also shows that a near drop is accepted.
  DropPizzaAt({-2.5F, -1, 0});
  Step();
  EXPECT_TRUE(step_->bakePizza->active_self());
  EXPECT_TRUE(BeltSounds());
  EXPECT_FALSE(PizzaDrag().isActive);
  EXPECT_EQ(PizzaBakedAlpha(), 0.0F);
  // 5.5 s, enough for the 5 s ride. The pizza covers 5 units in that time while the belt itself
  // shifts by 3, so the two checks agree on 3.0 by the choice of positions, not because they move
  // together.
  Step(55);
  EXPECT_NEAR(ThePizza().transform().position().x, 3.0F, 1e-3F);
  EXPECT_NEAR(step_->conveyor->local_position().x, 3.0F, 1e-3F);
  EXPECT_EQ(PizzaBakedAlpha(), 1.0F);  // it crossed the oven's trigger
  EXPECT_TRUE(ThePizza().hotParticleSystem->is_emitting());
  EXPECT_FALSE(BeltSounds());
  // One request a frame during the ride, then the halfway point to the end.
  EXPECT_GE(cameraRequests_.size(), 45U);
  // Halfway between the right place and the end place: (3 + 6) / 2 = 4.5.
  EXPECT_EQ(cameraRequests_.back(), engine::Vector3(4.5F, -1, 0));
  EXPECT_TRUE(Says("pizza-qz-131"));
  EXPECT_TRUE(PizzaDrag().isActive);
  EXPECT_EQ(finished_, 0);

  DropPizzaAt({6.5F, -1, 0});
  Step(8);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(step_->isComplete);
  // The drop was at 6.5, so the exact 6 shows that the pizza is drawn to the end place.
  EXPECT_EQ(ThePizza().transform().position(), engine::Vector3(6, -1, 0));
  EXPECT_FALSE(ThePizza().hotParticleSystem->is_emitting());
  EXPECT_EQ(cameraRequests_.back(), engine::Vector3(6, -1, 0));
}

TEST_F(BakeStepTest, NoTipsWhileTheBeltRunsAndItsSoundLoopsUntilTheRideEnds) {
  // Longer than the default ride, so that it spans several tip intervals and many lengths of the 1
  // s belt clip.
  step_->pizzaMovingDuration = 10;
  Start();
  DropPizzaAt({-2, -1, 0});
  // With the instruction silenced, a line still being spoken cannot be what keeps the tips away.
  KWO::AudioController::StopSound("pizza-qz-128", KWO::StreamGroup::VOICE);
  Step();
  bool tipShown = false;
  bool soundStopped = false;
  for (int frame = 0; frame < 95; ++frame) {  // 9.5 s of the ride
    Step();
    // The flags gather over the frames, so a tip or a gap in the sound lasting a single frame is
    // still caught.
    tipShown = tipShown || FingerShown();
    soundStopped = soundStopped || !BeltSounds();
  }
  EXPECT_FALSE(tipShown);
  EXPECT_FALSE(soundStopped);
  // Makes 106 frames since the drop, 10.6 s, which is past the end of the 10 s ride.
  Step(10);
  EXPECT_FALSE(BeltSounds());
  EXPECT_TRUE(FingerShown());  // the out-of-the-oven tip
}

TEST_F(BakeStepTest, TheCameraEndsItsMoveOnceASecondAfterTheLastRequest) {
  engine::SceneObject& camera = engine_.create_object("CameraRig");
  auto& rig = camera.add_component<Game::Scripts::Cooking::CookingCameraController>();
  // The controller sits on its own object and moves the fixture's camera, whose position is
  // checked at the end.
  rig.targetCamera = camera_->ref_as<engine::Camera>();
  int moves = 0;
  Game::Scripts::Cooking::CookingCameraController::CameraMove().add(
      [&](Game::Scripts::Cooking::ACookingStepController*) { ++moves; });
  Start();
  DropPizzaAt({-2, -1, 0});
  Step(50);  // the ride's last frame asks for the halfway point
  // Requests come in throughout the ride, and each puts off the end of the move; none may be
  // reported yet.
  EXPECT_EQ(moves, 0);
  // 0.8 s after the ride, still within the one-second wait; the five frames that follow bring it
  // to 1.3 s.
  Step(8);
  EXPECT_EQ(moves, 0);
  Step(5);
  EXPECT_EQ(moves, 1);
  // Two quiet seconds more: without a new request the end must not be reported again.
  Step(20);
  EXPECT_EQ(moves, 1);
  EXPECT_NEAR(camera_->transform().position().x, 4.5F, 1e-3F);
}

TEST_F(BakeStepTest, WithoutAPizzaTheErrorIsLoggedAndTheStartStopsAtTheMissingDrag) {
  pizzas_->pizzas.clear();
  step_->Initiate();
  // Initiate reports the missing pizza and returns normally; the exception comes only from
  // StartStep.
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Step7_Bake.Initiate: Pizza not found!"));
  EXPECT_THROW(step_->StartStep(), engine::NullReferenceError);
}

}  // namespace
}  // namespace pizza_testing
