#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "classic_fixture.hpp"
#include "game/classic/dough/level3.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/utils/utils.hpp"

namespace classic_testing {
namespace {

class CakeDoughTest : public ClassicTest {
 protected:
  CakeDoughTest() {
    KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
    Load("Tort");
    level_ = Find("level3").get_component<level3>();
  }
  static int Counter() { return level3::Statics().deystvie; }
  // Steps until the condition holds; the seconds it took.
  double StepUntil(const std::function<bool()>& condition, int frames = 1200) {
    const double from = Now();
    for (int frame = 0; frame < frames && !condition(); ++frame) Step();
    return Now() - from;
  }
  engine::Camera& MainCamera() { return *engine::Camera::main_camera(); }
  level3* level_ = nullptr;
};

// Heard, a step end's line comes 0.8 s after the mascot's joy, which follows the step's wait.
TEST_F(CakeDoughTest, AStepsLineComesAfterTheJoy) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, false);
  Load("Tort");
  level_ = Find("level3").get_component<level3>();
  Tap(Find("яйцо").transform().position());
  const double took = StepUntil([] { return KWO::AudioController::IsSoundPlaying("qz-5", KWO::StreamGroup::FX); });
  const float wait = level3::kWaitLeadIn + KWO::Utils::GetClipLength(*level_->egs, "egs");  // the clip of "egs1tort"
  EXPECT_NEAR(took, wait + level3::kLineAfterJoy, 0.05);
  EXPECT_EQ(Counter(), 1) << "the counter moves on only 1.1 s after the joy";
}

// The mixer: the camera glides onto the bowl while the code moves it, the
// foam follows, then the counter jumps to 5, the camera glides back and the
// step's end brings the flour.
TEST_F(CakeDoughTest, TheMixerWhipsTheFoamAndSetsTheCounterToFive) {
  level3::Statics().deystvie = 4;
  Tap(Find("миксер").transform().position());
  ASSERT_FALSE(level_->cam->enabled()) << "the camera's animator gives way to the code";
  StepUntil([] { return false; }, 150);
  EXPECT_NEAR(MainCamera().transform().position().y, -1.6F, 1e-3) << "entry 0's end frames the bowl";
  EXPECT_NEAR(MainCamera().orthographic_size, 3.4F, 1e-3);
  EXPECT_EQ(Counter(), 4);
  std::vector<int> counters;
  StepUntil([&] {
    if (counters.empty() || counters.back() != Counter()) counters.push_back(Counter());
    return Counter() == 6;
  });
  EXPECT_EQ(counters, (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(level_->foaming);
  EXPECT_NEAR(MainCamera().transform().position().y, 0, 1e-3) << "back to entry 0's start";
  EXPECT_NEAR(MainCamera().orthographic_size, 5, 1e-3);
  EXPECT_EQ(Find("сахар в миске").transform().local_scale().x, 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The flour step waits the length of the mixer's line, heard or not.
TEST_F(CakeDoughTest, TheFlourStepWaitsTheMixersLineWhileMuted) {
  level3::Statics().deystvie = 6;
  Tap(Find("muka").transform().position());
  const float fixed = level3::kWaitLeadIn + level3::kSieveToBowl + level3::kSieveInFront +
                      classic::ClipLength("qz-53") + level3::kAfterFlourLine;
  ASSERT_GT(classic::ClipLength("qz-53"), 1);
  const double took = StepUntil([] { return Counter() == 7; });
  const float pour = level3::kWaitLeadIn +
                     level3::kFlourFactor * KWO::Utils::GetClipLength(*level_->muka, "mukasito");
  EXPECT_NEAR(took, fixed + pour, 0.1);
  EXPECT_EQ(level_->sito->sorting_order, level3::kSieveFrontOrder);
  EXPECT_FALSE(level_->razrnashatie) << "taps stay forbidden into the sifting";
}

// The sieve counts only moving frames of a held stroke and empties after 4 s of them.
TEST_F(CakeDoughTest, TheSieveEmptiesInFourSecondsOfMovementOnly) {
  level3::Statics().deystvie = 7;
  StepUntil([this] { return level_->sifting; }, 30);
  ASSERT_TRUE(level_->sifting);
  const auto heap = Find("мука в сите").transform().local_scale();
  EXPECT_NEAR(heap.x, level3::kFullSieve.x, 1e-6);
  const auto at = Screen({0, 3.5F, 0});
  input_.move(at);  // the pointer stands there before the press
  Step();
  input_.press(at);
  Step(120);
  EXPECT_EQ(level_->siftTime, 0) << "a still hold does not sift";
  for (int frame = 0; frame < 60; ++frame) {
    input_.move({at.x + (frame % 2 == 0 ? 30.0F : 0.0F), at.y});
    Step();
  }
  EXPECT_NEAR(level_->siftTime, 1, 0.02);
  EXPECT_NEAR(Find("мука в сите").transform().local_scale().x, heap.x - 60 * level3::kSiftShrinkX, 1e-4);
  for (int frame = 60; frame < 400 && Counter() == 7; ++frame) {
    input_.move({at.x + (frame % 2 == 0 ? 30.0F : 0.0F), at.y});
    Step();
  }
  input_.release(at);
  Step();
  EXPECT_EQ(Counter(), 8);
  EXPECT_NEAR(level_->siftTime, 0, 1e-6) << "the sieve's return clears the stroke time";
  EXPECT_EQ(Find("мука в сите").transform().local_scale().x, 0);
  StepUntil([] { return Counter() == 9; }, 200);
  EXPECT_EQ(Counter(), 9);
  EXPECT_EQ(level_->sito->sorting_order, level3::kSieveRestOrder);
}

// The sponge stays where the finger lets it go; the last drop wiped asks
// for the oven and the level removes itself.
TEST_F(CakeDoughTest, TheSpongeStaysWhereReleasedAndTheLevelLeavesAfterTheLastDrop) {
  level3::Statics().deystvie = 10;
  auto& drop = level_->kapli.front()->object();
  drop.set_active(true);
  auto& sponge_object = *level_->gubka;
  const auto sponge = sponge_object.transform().position();
  const auto free_spot = engine::Vector3{3, 2, 0};
  input_.press(Screen(sponge));
  Step();
  input_.move(Screen(free_spot));
  Step();
  input_.release(Screen(free_spot));
  Step(20);
  const auto left_at = sponge_object.transform().position();
  EXPECT_NEAR(left_at.x, free_spot.x - 0.25F, 1e-3);
  EXPECT_NEAR(left_at.y, free_spot.y + 0.25F, 1e-3);
  const auto over_drop = drop.transform().position() + engine::Vector3{0.25F, -0.25F, 0};
  input_.press(Screen(left_at - engine::Vector3{-0.25F, 0.25F, 0}));
  Step();
  input_.move(Screen(over_drop));
  for (int frame = 0; frame < 30 && !Switching(); ++frame) Step();
  input_.release(Screen(over_drop));
  EXPECT_TRUE(Switching());
  Step();
  EXPECT_EQ(Find("level3").get_component<level3>(), nullptr);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// With no splash there is nothing to wipe: the first press of the sponge step asks for the oven at once.
TEST_F(CakeDoughTest, WithoutASplashTheFirstWipePressSwitches) {
  level3::Statics().deystvie = 10;
  Tap({0, 3.8F, 0});
  EXPECT_TRUE(Switching());
  EXPECT_EQ(Find("level3").get_component<level3>(), nullptr);
  Tap({0, 3.8F, 0});
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
