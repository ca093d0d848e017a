#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/dough/hint_arrow_statics.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/kit/voice.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace classic_testing {
namespace {

using engine::Vector3;

class DoughTest : public ClassicTest {
 protected:
  DoughTest() {
    Load("Blin");
    level_ = Find("level1").get_component<level1>();
  }
  Vector3 At(const char* name) { return Find(name).transform().position(); }
  int StepNow() const { return level1::Statics().deystivie; }
  engine::SceneObject& Drop(int index) { return level_->kapli[static_cast<std::size_t>(index)]->object(); }
  // A point of the kitchen wall where no collider is.
  static constexpr Vector3 kWall{0, 4.2F, 0};
  level1* level_ = nullptr;
};

// A tap on the expected ingredient runs its step; the step ends after its
// animation waits and the mascot's joy, and the next ingredient is expected.
TEST_F(DoughTest, TheIngredientsAreTappedInOrder) {
  Tap(At("солонка"));
  EXPECT_EQ(StepNow(), 1) << "salt before flour is a miss";
  Tap(At("muka"));
  EXPECT_FALSE(level_->razrnashatie);
  EXPECT_FALSE(level1::Statics().activearrowtimer);
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() == 2; }, 600));
  EXPECT_TRUE(level_->razrnashatie);
  EXPECT_TRUE(level1::Statics().activearrowtimer);
  Tap(At("muka"));
  EXPECT_TRUE(level_->razrnashatie) << "the flour counts once";
  Tap(At("солонка"));
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() == 3; }, 600));
}

// A line that closes a step starts before the counter moves on, so its wait
// is the old step's line: the flour's closing "qz-3" waits "qz-2"'s length.
TEST_F(DoughTest, AClosingLineWaitsThePreviousStepsLine) {
  ASSERT_NE(classic::ClipLength("qz-2"), classic::ClipLength("qz-3"));
  EventSoundController::Statics().IsAddFurther = false;  // the scoop's own prompt would talk in between
  Tap(At("muka"));
  level1::Statics().activearrowtimer = false;
  ASSERT_TRUE(engine_.step_until([&] { return level1::Statics().activearrowtimer; }, 400)) << "the follow-up";
  const double said = Now();
  auto* mascot = level_->vimsaAnim.get();
  ASSERT_TRUE(engine_.step_until([&] { return mascot->current_state_info(0).is_name("idle_talk"); }, 10));
  ASSERT_TRUE(engine_.step_until([&] { return mascot->current_state_info(0).is_name("idle"); }, 400));
  EXPECT_NEAR(Now() - said, classic::ClipLength("qz-2"), 0.05);
}

// A miss is reported at most once every 4 s.
TEST_F(DoughTest, MissesAreReportedOnceEveryFourSeconds) {
  // The scene's hint arrow takes the miss flag on the next frame: the level's writes are checked alone.
  Find("arrow").set_active(false);
  auto& arrow = HintArrowStatics::Get();
  arrow.timer = 3;
  Tap(At("сахар"));
  EXPECT_TRUE(level1::Statics().mimo);
  EXPECT_TRUE(arrow.deyblockmimo);
  EXPECT_EQ(arrow.timer, 0);
  level1::Statics().mimo = false;
  Step(60);
  Tap(At("яйцо"));
  EXPECT_FALSE(level1::Statics().mimo);
  Step(3 * 60);
  Tap(At("яйцо"));
  EXPECT_TRUE(level1::Statics().mimo);
}

// A pour starts with a press anywhere and runs to its end without holding.
TEST_F(DoughTest, APourRunsByItselfAfterOnePress) {
  level1::Statics().deystivie = 5;
  level_->activeacceler = true;
  const double pressed = Now();
  Tap(kWall);
  EXPECT_TRUE(level_->down);
  ASSERT_TRUE(engine_.step_until([&] { return !level_->down; }, 400));
  EXPECT_NEAR(Now() - pressed, 3.0, 0.05);
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() == 6; }, 200));
  EXPECT_NEAR(Now() - pressed, 4.1, 0.05);
}

// While paused, taps are ignored, and a pour's press is taken but its time stands.
TEST_F(DoughTest, PausedTapsAreIgnoredAndPoursStandStill) {
  KWO::PauseManager::SetPause(true);
  Step(2);
  Tap(At("muka"));
  EXPECT_TRUE(level_->razrnashatie);
  EXPECT_TRUE(level_->deymuka);
  level1::Statics().deystivie = 5;
  level_->activeacceler = true;
  Tap(kWall);
  EXPECT_TRUE(level_->down);
  Step(60);
  EXPECT_EQ(level_->timanimat, 0);
  KWO::PauseManager::SetPause(false);
  Step(30);
  EXPECT_GT(level_->timanimat, 0);
}

// Four splashes show the three drops; the fourth only splashes.
TEST_F(DoughTest, FourSplashesShowThreeDrops) {
  level1::Statics().deystivie = 7;
  level_->timanimat = 3;
  for (int splash = 1; splash <= 4; ++splash) {
    Tap(At("миска"));
    ASSERT_TRUE(engine_.step_until([&] { return !level_->brizgblock; }, 300)) << splash;
  }
  EXPECT_EQ(level_->kap, 4);
  for (int drop = 0; drop < 3; ++drop) EXPECT_TRUE(Drop(drop).active_self()) << drop;
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The sponge wipes a drop down to below 0 scale and then hides it; with every
// drop gone the frying scene follows 2 s later.
TEST_F(DoughTest, TheSpongeWipesADropAndTheSceneEnds) {
  level1::Statics().deystivie = 8;
  Drop(0).set_active(true);
  Drop(0).transform().set_local_scale({0.1F, 0.1F, 1});
  auto& sponge = *level_->gubka;
  input_.press(Screen(kWall));
  Step();
  EXPECT_TRUE(sponge.active_self()) << "shown by the press while a drop is out";
  sponge.transform().set_position(Drop(0).transform().position());
  Step();
  EXPECT_NEAR(Drop(0).transform().local_scale().x, 0, 1e-5);
  Step();
  EXPECT_NEAR(Drop(0).transform().local_scale().x, -0.1F, 1e-5) << "a drop at 0 is shrunk once more";
  EXPECT_TRUE(Drop(0).active_self());
  Step();
  EXPECT_FALSE(Drop(0).active_self());
  EXPECT_TRUE(level_->isGameEnded);
  const double ended = Now();
  input_.release(Screen(kWall));
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, 300));
  EXPECT_NEAR(Now() - ended, 2.0, 0.05);
}

// Without a splash the first press of the wiping step ends the scene.
TEST_F(DoughTest, WithoutASplashTheFirstWipingPressEnds) {
  level1::Statics().deystivie = 8;
  Tap(kWall);
  EXPECT_TRUE(level_->isGameEnded);
  EXPECT_FALSE(level_->gubka->active_self()) << "nothing to wipe, no sponge";
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Blin_Bake" && !Switching(); }, 600));
}

}  // namespace
}  // namespace classic_testing

namespace classic_testing {
namespace {

// A dough scene authored with other than three drops says so at its start, naming the scene.
TEST_F(ClassicTest, ADoughSceneWithoutThreeDropsIsReported) {
  auto& holder = engine_.create_object("level1");
  holder.set_active(false);
  auto& drop = engine_.create_object("капля 1");
  drop.set_active(false);
  auto& level = holder.add_component<level1>();
  level.kapli = {drop.add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>()};
  holder.set_active(true);
  Step(2);
  int reports = 0;
  for (const auto& record : log_.records()) {
    reports += record.level == engine::LogLevel::Error &&
               record.message == engine_.scenes().active().name() +
                                     ": the splash needs exactly three drops, the scene has 1";
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace classic_testing
