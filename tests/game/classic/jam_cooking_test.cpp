#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.hpp"
#include "game/classic/jam/cooking/jam_cooking_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "jam_scene_fixture.hpp"
#include "tween/tw.hpp"

namespace classic_testing {
namespace {

using JamRecipe::Cooking::Colander;
using JamRecipe::Cooking::JamCookingController;
using JamRecipe::Cooking::TapTarget;
using JamRecipe::Sorting::Jar;
using KWO::AudioController;
using KWO::StreamGroup;

// The stove scene started on its own: the jar comes from the template, empty.
class JamCooking : public JamScene {
 protected:
  JamCooking() {
    Load("NewJamStove");
    stove_ = &Controller<JamCookingController>("JamCookingController");
  }

  std::vector<TapTarget*> Targets() const {
    return {stove_->valve.get(), stove_->colander.get(), stove_->sugar.get(), stove_->jug.get(),
            stove_->glass.get(), stove_->saucepan.get()};
  }
  // The kitchen objects that take taps now.
  std::vector<TapTarget*> Tappable() const {
    std::vector<TapTarget*> found;
    for (auto* target : Targets()) {
      if (target->TapCollider()) found.push_back(target);
    }
    return found;
  }
  // Waits until the target takes taps and touches it.
  void TapWhenReady(TapTarget& target, int frames = 1500) {
    ASSERT_TRUE(StepUntil([&] { return target.TapCollider(); }, frames)) << target.object().name();
    stove_->OnTouchStarted(TouchOn(target.object()));
  }
  void EmptyTheJar() {
    ASSERT_TRUE(StepUntil([&] { return stove_->isTapAllow && stove_->jar->touchBc2d->enabled(); }));
    EXPECT_TRUE(Tappable().empty());
    stove_->OnTouchStarted(TouchOn(stove_->jar->touchBc2d->object()));
    TapWhenReady(*stove_->valve);
    ASSERT_TRUE(StepUntil([&] { return stove_->colander->TapCollider(); }));
  }
  float ColanderY() const { return stove_->colander->transform().position().y; }

  JamCookingController* stove_ = nullptr;
};

// Without the sorting scene the stove makes an empty jar and runs its whole
// chain, one tappable object at a time: valve, colander, sugar, the jug and
// the glass twice, the saucepan to the fire, two 3 s stirs and a third tap,
// the clock; then the canning scene, with the jar destroyed.
TEST_F(JamCooking, AColdStartRunsTheWholeChainToTheCanningScene) {
  ASSERT_TRUE(stove_->jar);
  EXPECT_TRUE(stove_->jar->fruits.empty());
  EmptyTheJar();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(engine::Camera::main_camera()->transform().position().x, 3.4F);
  TapWhenReady(*stove_->valve);
  ASSERT_TRUE(StepUntil([&] { return stove_->isFruitsWashed; }));
  TapWhenReady(*stove_->colander);
  TapWhenReady(*stove_->sugar);
  EXPECT_FLOAT_EQ(engine::Camera::main_camera()->transform().position().x, -3.91F);
  EXPECT_EQ(Tappable(), std::vector<TapTarget*>{});
  for (int glass = 0; glass < 2; ++glass) {
    TapWhenReady(*stove_->jug);
    ASSERT_TRUE(StepUntil([&] { return stove_->glass->isGlassFull && stove_->glass->TapCollider(); }));
    stove_->OnTouchStarted(TouchOn(stove_->glass->object()));
  }
  TapWhenReady(*stove_->saucepan);
  EXPECT_EQ(Tappable(), std::vector<TapTarget*>{});
  EXPECT_FALSE(stove_->isSwipeAllow);
  ASSERT_TRUE(StepUntil([&] { return stove_->saucepan->onFire && stove_->isSwipeAllow; }));
  EXPECT_EQ(stove_->_spoonTapCount, 0);
  EXPECT_FLOAT_EQ(stove_->saucepan->transform().position().x, -0.883F);
  for (int stir = 1; stir <= 2; ++stir) {
    const double tapped = Now();
    TapWhenReady(*stove_->saucepan);
    EXPECT_EQ(stove_->saucepan->spoon->speed, 1);
    EXPECT_EQ(stove_->saucepan->pointEffector2D->force_magnitude, -29);
    ASSERT_TRUE(StepUntil([&] { return stove_->_spoonTapCount == stir; }));
    EXPECT_NEAR(Now() - tapped, 3, 2 * kDt);
    EXPECT_EQ(stove_->saucepan->spoon->speed, 0);
  }
  TapWhenReady(*stove_->saucepan);
  Step();
  EXPECT_TRUE(Tappable().empty());
  auto* timer = stove_->timer.get();
  ASSERT_TRUE(StepUntil([&] { return Voice("qz-155"); }, 900));
  EXPECT_NEAR(Turned(timer->hourArrow->euler_angles().z), -60, 1e-2);
  EXPECT_NEAR(Turned(timer->minutesArrow->euler_angles().z), 0, 1e-2);
  EXPECT_NEAR(Turned(timer->secondArrow->euler_angles().z), 0, 1e-2);
  EXPECT_EQ(timer->transform().local_scale(), (engine::Vector3{1.75F, 1.75F, 1.75F}));
  const auto jar = stove_->jar;
  ASSERT_TRUE(StepUntil([&] { return Active() == "NewJamInBank"; }, 600));
  Step();
  EXPECT_FALSE(jar);
  EXPECT_FALSE(Jar::Statics().SavedJar);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Under the tap the colander toggles between its two shake positions; a tap
// while it is between them only plays its sound.
TEST_F(JamCooking, ColanderTapsToggleBetweenTheShakePositions) {
  EmptyTheJar();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FLOAT_EQ(ColanderY(), Colander::kLow);
  stove_->colander->ThrowColander();
  Step(8);
  EXPECT_FLOAT_EQ(ColanderY(), Colander::kHigh);
  stove_->colander->ThrowColander();
  Step(2);
  const float between = ColanderY();
  ASSERT_GT(between, -0.25F);
  ASSERT_LT(between, 0.26F);
  engine::tw::kill_target(stove_->colander->rb2d);
  stove_->colander->ThrowColander();
  Step();
  EXPECT_TRUE(AudioController::IsSoundPlaying("plop", StreamGroup::FX));
  Step(8);
  EXPECT_FLOAT_EQ(ColanderY(), between);
}

// A tap on the jug while the glass is full only says so.
TEST_F(JamCooking, AFullGlassGetsNoMoreWater) {
  EmptyTheJar();
  ASSERT_FALSE(HasFatalFailure());
  TapWhenReady(*stove_->valve);
  ASSERT_TRUE(StepUntil([&] { return stove_->isFruitsWashed; }));
  TapWhenReady(*stove_->colander);
  TapWhenReady(*stove_->sugar);
  TapWhenReady(*stove_->jug);
  ASSERT_TRUE(StepUntil([&] { return stove_->glass->isGlassFull && stove_->jug->TapCollider(); }));
  stove_->OnTouchStarted(TouchOn(stove_->jug->object()));
  Step();
  EXPECT_TRUE(Voice("qz-152"));
  EXPECT_EQ(stove_->jug->waterCounter, 1);
}

}  // namespace
}  // namespace classic_testing
