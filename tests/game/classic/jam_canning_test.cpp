#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/jam/canning/canning_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "jam_scene_fixture.hpp"

namespace classic_testing {
namespace {

using JamRecipe::Canning::CanningController;
using JamRecipe::Canning::Cap;
using JamRecipe::Canning::Jar;

class JamCanning : public JamScene {
 protected:
  JamCanning() {
    Load("NewJamInBank");
    canning_ = &Controller<CanningController>("CanningController");
    for (int i = 0; i < Jar::kJars; ++i) {
      jars_.push_back(Find("Bank" + std::to_string(i)).get_component<Jar>());
      caps_.push_back(Find("Cap" + std::to_string(i)).get_component<Cap>());
    }
  }
  void Touch(const engine::Component& part) { canning_->OnTouchStarted(TouchOn(part.object())); }
  void FillJars() {
    for (auto* jar : jars_) {
      ASSERT_TRUE(StepUntil([&] { return canning_->isTapAllow; }));
      Touch(*jar);
      ASSERT_TRUE(StepUntil([&] { return !jar->bc2d->enabled(); }, 300)) << jar->object().name();
    }
    ASSERT_TRUE(StepUntil([&] {
      return canning_->isTapAllow && canning_->currentAction == CanningController::Action::CloseJar;
    }));
  }

  CanningController* canning_ = nullptr;
  std::vector<Jar*> jars_;
  std::vector<Cap*> caps_;
};

// The spoon takes the tapped jar's sorting layer and fills it on its clip's
// event; taps while it pours are refused and a filled jar takes none.
TEST_F(JamCanning, OneJarIsFilledAtATimeAndAFilledJarTakesNoTaps) {
  ASSERT_TRUE(StepUntil([&] { return canning_->isTapAllow; }));
  Touch(*jars_[2]);
  EXPECT_FALSE(canning_->isTapAllow);
  Touch(*jars_[1]);
  Step();
  EXPECT_TRUE(jars_[1]->isEmpty);
  EXPECT_EQ(canning_->counter, 1);
  for (std::size_t i = 0; i < JamRecipe::Canning::Spoon::kLayeredRenderers; ++i) EXPECT_EQ(canning_->spoon->sr[i]->sorting_layer_name(), "Jar2");
  ASSERT_TRUE(StepUntil([&] { return canning_->isTapAllow; }));
  EXPECT_FALSE(jars_[2]->bc2d->enabled());
  EXPECT_TRUE(jars_[2]->jam->current_state_info(0).is_name("jamSize"));
  EXPECT_TRUE(KWO::AudioController::IsSoundPlaying("qz-157", KWO::StreamGroup::VOICE));
}

// Two caps tapped quickly both close; the fourth closed cap, whichever it
// is, finishes once: the jam flag is set and the eating scene follows.
TEST_F(JamCanning, FourCapsCloseAndTheJamGoesToTheEatingScene) {
  FillJars();
  ASSERT_FALSE(HasFatalFailure());
  Touch(*caps_[3]);
  Touch(*caps_[0]);
  Step();
  EXPECT_TRUE(caps_[3]->onJar);
  EXPECT_TRUE(caps_[0]->onJar);
  Step(60);
  EXPECT_EQ(canning_->counter, 2);
  Touch(*caps_[1]);
  Touch(*caps_[2]);
  Step(60);
  EXPECT_EQ(canning_->counter, 4);
  EXPECT_FALSE(canning_->isTapAllow);
  EXPECT_TRUE(EatingController::Statics().jam);
  ASSERT_TRUE(StepUntil([&] { return Active() == "Eating"; }, 900));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A jar whose index names no spoon clip is an error at wake, naming it, and
// taps on it do nothing.
TEST_F(JamCanning, AJarWithoutASpoonClipIsAnErrorAndTakesNoTaps) {
  auto& stray = engine_.create_object("StrayJar");
  stray.set_active(false);
  stray.add_component<Jar>().index = 4;
  stray.set_active(true);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "StrayJar: jar index 4"));
  ASSERT_TRUE(StepUntil([&] { return canning_->isTapAllow; }));
  canning_->OnTouchStarted(TouchOn(stray));
  Step();
  EXPECT_EQ(canning_->counter, 0);
  EXPECT_TRUE(canning_->isTapAllow);
}

}  // namespace
}  // namespace classic_testing
