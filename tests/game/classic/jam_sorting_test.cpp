#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "game/classic/jam/sorting/jam_controller.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "jam_scene_fixture.hpp"

namespace classic_testing {
namespace {

using JamRecipe::Sorting::Fruit;
using JamRecipe::Sorting::JamController;
using JamRecipe::Sorting::Jar;
using KWO::AudioController;
using KWO::StreamGroup;

class JamSorting : public JamScene {
 protected:
  JamSorting() {
    Load("NewJam");
    jam_ = &Controller<JamController>("JamController");
  }

  void Touch(const engine::SceneObject& object) { jam_->OnTouchStarted(TouchOn(object)); }
  bool Enabled(const engine::Ref<engine::BoxCollider2D>& collider) const { return collider && collider->enabled(); }

  // Taps the basket once it answers and waits for the wave to lie in the dish.
  void DropWave() {
    ASSERT_TRUE(StepUntil([&] { return jam_->isTapAllow && Enabled(jam_->basketCollider); }));
    Touch(jam_->basket->object());
    ASSERT_FALSE(jam_->isTapAllow);
    ASSERT_TRUE(StepUntil([&] { return jam_->isTapAllow; }));
  }

  void TapFruits(std::size_t leave = 0) {
    while (jam_->fruitsInDish.size() > leave) {
      const auto fruit = jam_->fruitsInDish.front();
      Touch(fruit->object());
      Step();
    }
  }

  JamController* jam_ = nullptr;
};

// Three waves bring 8, 8 and 9 fruits among 10 to 12 items; taps during a
// drop are ignored; the first wave brings no cockroach; a wave with others
// opens only the bin and the dish ("qz-139"), clearing the dish opens the
// basket again; the 25th fruit ends the scene with others still in the dish
// and the jar carries its fruits to the stove scene.
TEST_F(JamSorting, ThreeWavesSortTwentyFiveFruitsAndTheJarGoesOn) {
  EXPECT_EQ(engine::gestures::recognizer().pickable_layers,
            (1U << engine_.name_to_layer("JamItems")) | (1U << engine_.name_to_layer("JamTap")));
  for (const int fruits : {8, 8, 9}) {
    SCOPED_TRACE("the wave of " + std::to_string(fruits));
    DropWave();
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t others = jam_->otherInDish.size();
    EXPECT_EQ(jam_->fruitsInDish.size(), static_cast<std::size_t>(fruits));
    EXPECT_GE(fruits + others, 10u);
    EXPECT_LE(fruits + others, 12u);
    if (jam_->fruitCount == 0) {
      EXPECT_FALSE(jam_->madRoach->object().active_self());
    }
    jam_->madRoach->StopMove();
    TapFruits();
    if (jam_->fruitCount == JamController::kFruitsForJam) break;
    Step();
    EXPECT_FALSE(Enabled(jam_->basketCollider));
    EXPECT_TRUE(Enabled(jam_->trash));
    EXPECT_TRUE(Enabled(jam_->dishCollider));
    EXPECT_TRUE(Voice("qz-139"));
    Touch(jam_->trash->object());
    EXPECT_FALSE(Enabled(jam_->trash));
    ASSERT_TRUE(StepUntil([&] { return Enabled(jam_->basketCollider); }, 900));
    EXPECT_TRUE(jam_->otherInDish.empty());
  }
  EXPECT_EQ(jam_->fruitCount, 25);
  EXPECT_FALSE(jam_->otherInDish.empty());
  EXPECT_FALSE(jam_->isTapAllow);
  EXPECT_TRUE(Voice("qz-141"));
  ASSERT_TRUE(StepUntil([&] { return Active() == "NewJamStove"; }, 900));
  const auto jar = Jar::Statics().SavedJar;
  ASSERT_TRUE(jar);
  EXPECT_EQ(jar->fruits.size(), 25u);
  EXPECT_EQ(engine::gestures::recognizer().pickable_layers, 1U << engine_.name_to_layer("JamTap"));
}

// A fruit tap cuts any line and speaks a fruit line; an other's tap speaks
// only when its own last line has ended, and another item's tap cuts it.
TEST_F(JamSorting, FruitTapsCutTheVoiceAndOthersWaitForTheirOwnLine) {
  DropWave();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(jam_->otherInDish.size(), 2u);
  auto& first = *jam_->otherInDish[0];
  auto& second = *jam_->otherInDish[1];
  Touch(first.object());
  Step();
  const std::string line = first.lastSound;
  ASSERT_TRUE(Voice(line.c_str()));
  Touch(first.object());
  Step();
  EXPECT_EQ(first.lastSound, line);
  EXPECT_TRUE(Voice(line.c_str()));
  Touch(second.object());
  Step();
  EXPECT_FALSE(second.lastSound.empty());
  EXPECT_TRUE(Voice(second.lastSound.c_str()));

  auto fruit = jam_->fruitsInDish.front();
  Touch(fruit->object());
  Step();
  const int number = std::stoi(fruit->lastSound.substr(3));
  EXPECT_GE(number, 130);
  EXPECT_LE(number, 132);
  EXPECT_TRUE(Voice(fruit->lastSound.c_str()));
  EXPECT_EQ(fruit->object().layer(), 0);
}

// Mends: an other stuck on the tipped dish is given up 4 s after the tip and
// destroyed, and the dish comes back; a wave whose last fruit a kill zone
// took ends as if it had reached the jar.
TEST_F(JamSorting, AStuckOtherOrALostLastFruitNeverHangsTheScene) {
  DropWave();
  ASSERT_FALSE(HasFatalFailure());
  jam_->madRoach->StopMove();
  TapFruits(1);
  auto last = jam_->fruitsInDish.front();
  engine_.destroy(last->object());
  Step();
  EXPECT_TRUE(jam_->fruitsInDish.empty());
  EXPECT_TRUE(Enabled(jam_->trash));
  EXPECT_EQ(jam_->fruitCount, 7);

  auto stuck = jam_->otherInDish.front();
  stuck->rb2d->body_type = engine::BodyType2D::Kinematic;
  Touch(jam_->trash->object());
  ASSERT_TRUE(StepUntil([&] { return Enabled(jam_->basketCollider); }, 60 * 9));
  EXPECT_FALSE(stuck);
  EXPECT_TRUE(jam_->otherInDish.empty());
  EXPECT_NEAR(Turned(jam_->dish->euler_angles().z), 0, 1e-3);
}

// Leaving for the map while the last line plays keeps no jar: it would
// stay on the map.
TEST_F(JamSorting, ALeaveDuringTheLastLineKeepsNoJar) {
  DropWave();
  ASSERT_FALSE(HasFatalFailure());
  jam_->fruitCount = JamController::kFruitsForJam - static_cast<int>(jam_->fruitsInDish.size());
  TapFruits();
  ASSERT_TRUE(Voice("qz-141"));
  const double line_ends = Now() + classic::ClipLength("qz-141");
  ASSERT_TRUE(StepUntil([&] { return Now() >= line_ends - 0.2; }, 600));
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map);
  ASSERT_TRUE(StepUntil([&] { return Active() == "Map" && !Switching(); }, 600));
  Step(300);
  EXPECT_FALSE(Jar::Statics().SavedJar);
  EXPECT_EQ(Active(), "Map");
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Fruits in the jar sit on the default layer, which the scene does not pick:
// a tap on one counts nothing.
TEST_F(JamSorting, AFruitInTheJarCannotBeTappedAgain) {
  DropWave();
  ASSERT_FALSE(HasFatalFailure());
  Touch(jam_->fruitsInDish.front()->object());
  ASSERT_TRUE(StepUntil([&] { return jam_->jar->fruits.front()->rb2d->velocity().magnitude() < 0.01F &&
                                     jam_->jar->fruits.front()->cc2d->enabled(); }, 300));
  Step(30);
  const int counted = jam_->fruitCount;
  Tap(jam_->jar->fruits.front()->transform().position());
  Step(5);
  EXPECT_EQ(jam_->fruitCount, counted);
  EXPECT_EQ(jam_->jar->fruits.size(), 1u);
}

}  // namespace
}  // namespace classic_testing
