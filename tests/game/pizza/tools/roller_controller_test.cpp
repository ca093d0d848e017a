#include "game/pizza/tools/roller_controller.hpp"

#include <gtest/gtest.h>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/pizza/drag/drag_fixture.hpp"

namespace pizza_testing {
namespace {

using engine::gestures::SwipeDirection;
using Game::Scripts::Cooking::Controller::RollerController;

// A pin over a dough of scale (0.6, 0.6) at the origin, with flour smoke and
// a progress panel, armed for rolling.
class RollerTest : public DragTest {
 protected:
  RollerTest() { MakePin(); }

  // A new dough and pin (the pin's reference point at the origin).
  void MakePin() {
    completions_ = 0;
    dough_ = &engine_.create_object("Dough");
    dough_->transform().set_local_scale({0.6F, 0.6F, 1.0F});
    dough_->add_component<engine::SpriteRenderer>().sprite = sprite_;
    engine::SceneObject& bar =
        engine_.create_object_with_transform<engine::ui::RectTransform>("Bar", nullptr);
    slider_ = &bar.add_component<engine::ui::Slider>();
    panel_ = &engine_.create_object("Panel").add_component<SimpleIndicatorPanel>();
    panel_->slider = slider_->ref_as<engine::ui::Slider>();
    pin_ = &Tool<RollerController>(
        [this](RollerController& pin) {
          pin.isActive = false;
          pin.doughTransform = dough_->transform().ref_as<engine::Transform>();
          pin.doughTargetSize = 0.75F;  // the sum target 1.5
          pin.indicatorPanel = panel_->ref_as<SimpleIndicatorPanel>();
          engine::SceneObject& smoke = engine_.create_object("Smoke");
          auto& particles = smoke.add_component<engine::ParticleSystem>();
          particles.stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
          pin.smokeParticleSystem = particles.ref_as<engine::ParticleSystem>();
        },
        "Pin");
    pin_->PrepareNActive();
    pin_->OnRollerComplete.add([this] { ++completions_; });
  }

  // One physics step with the pin at (x, 0), then time for the scaling tween.
  void RollAt(float x) {
    pin_->transform().set_position({x, 0, 0});
    pin_->on_trigger_stay_2d({});
    Step(3);
  }

  void Turn(SwipeDirection direction) {
    engine::gestures::Drag gesture;
    gesture.direction = direction;
    pin_->RollerMoving(gesture);
  }

  engine::Vector3 Dough() const { return dough_->transform().local_scale(); }

  engine::SceneObject* dough_ = nullptr;
  engine::ui::Slider* slider_ = nullptr;
  SimpleIndicatorPanel* panel_ = nullptr;
  RollerController* pin_ = nullptr;
  int completions_ = 0;
};

TEST_F(RollerTest, OnlyAStepBetweenHalfAUnitAndTwoScalesMovesTheReferenceAndSmokesUntilTheExit) {
  struct Case {
    float step;
    bool scales;
  };
  for (const Case c : {Case{0.4F, false}, Case{1.0F, true}, Case{2.5F, false}}) {
    SCOPED_TRACE(c.step);
    MakePin();
    RollAt(c.step);
    const engine::Vector3 after = Dough();
    EXPECT_EQ(after.x > 0.61F, c.scales);
    EXPECT_EQ(pin_->smokeParticleSystem->is_emitting(), c.scales);
    // One unit from the origin counts again only when the reference stayed there.
    RollAt(1.0F);
    EXPECT_EQ(Dough().x > after.x + 0.01F, !c.scales);
    pin_->on_trigger_exit_2d({});
    EXPECT_FALSE(pin_->smokeParticleSystem->is_emitting());
  }
}

TEST_F(RollerTest, AxesSwapAtEachStepAndATurningPinKeepsItsDirection) {
  Turn(SwipeDirection::Up);
  Turn(SwipeDirection::Left);  // the pin still turns: ignored
  EXPECT_EQ(pin_->LastDirection(), SwipeDirection::Up);
  RollAt(1.0F);
  EXPECT_NEAR(Dough().x, 0.66F, 1e-4F);  // old y + 0.06
  EXPECT_NEAR(Dough().y, 0.72F, 1e-4F);  // old x + 0.12
  EXPECT_FLOAT_EQ(Dough().z, 0.0F);
  RollAt(2.0F);
  EXPECT_NEAR(Dough().x, 0.78F, 1e-4F);
  EXPECT_NEAR(Dough().y, 0.78F, 1e-4F);
}

TEST_F(RollerTest, CompletesOnceWhenTheAxesReachTheTargetAndFillsThePanelToIt) {
  EXPECT_FLOAT_EQ(panel_->GetIndicatorMaxValue(), 1.5F - 1.2F);
  float x = 0.0F;
  for (int roll = 0; roll < 12 && completions_ == 0; ++roll) {
    const bool reached = Dough().x + Dough().y >= 1.5F - 1e-5F;
    RollAt(x += 1.0F);
    EXPECT_EQ(completions_ == 1, reached) << "roll " << roll;
  }
  ASSERT_EQ(completions_, 1);
  EXPECT_NEAR(slider_->value(), 1.5F - 1.2F, 1e-4F);  // the panel filled to its target: the growth so far
  EXPECT_FALSE(pin_->isActive);
  EXPECT_LE(Dough().x, 1.5F + 1e-5F);  // each axis is capped by the sum target
  EXPECT_LE(Dough().y, 1.5F + 1e-5F);
  RollAt(x += 1.0F);  // an inactive pin no longer rolls
  EXPECT_EQ(completions_, 1);
}

}  // namespace
}  // namespace pizza_testing
