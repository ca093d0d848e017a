/*
 * Tests the pizza knife from its angle arithmetic up to its exit before the boxing step. Two tests
 * check the static functions for matching and turning without a scene. The others use
 * PizzaKnifeTest, where a cut runs through OnDragStart, OnDrag and OnDragEnd and then some frames
 * for the fades. NewKnife gives a knife with fresh counts and guides, which matters because a cut
 * changes both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/cooking/environment_controller.hpp"
#include "game/pizza/drag/drag_fixture.hpp"
#include "game/pizza/fake_cooking_step.hpp"
#include "game/pizza/tools/cutting_knife_controller.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Controller::CuttingKnifeController;
using Game::Scripts::Cooking::Controller::KnifeDragController;

// Gives the finger position that points the knife at an angle when the centre is the origin: 90
// degrees becomes (0, 2), up to rounding.
engine::Vector2 AtAngle(float degrees, float radius = 2.0F) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
  return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The pizza knife at the origin over the pizza of the "DragPizza" template,
// with its cutting line along it and four guide lines at 0, 45, 90 and 135
// degrees, all transparent.
class PizzaKnifeTest : public DragTest {
 protected:
  PizzaKnifeTest() {
    auto& pizzas = engine_.create_object("Pizzas").add_component<Game::Scripts::Pizza::PizzasManager>();
    pizzas.pizzas = {engine_.resources().load<engine::Template>("Pizza/Templates/DragPizza")};
    pizzas_ = pizzas.ref_as<Game::Scripts::Pizza::PizzasManager>();
    out_ = &engine_.create_object("KnifeOut");
    out_->transform().set_position({6, 3, 0});
    NewKnife();
  }

  // A fresh knife (with fresh guides) becomes knife_, armed.
  void NewKnife() {
    // Reset together with the knife, so completions_ speaks for the current knife alone.
    completions_ = 0;
    knife_ = &Tool<CuttingKnifeController>(
        [&](CuttingKnifeController& knife) {
          StayInPlace(knife);
          knife.pizzasManager = pizzas_;
          knife.pizzaCenterPosition = knife.transform().ref_as<engine::Transform>();
          // A child of the knife, so it turns along with it. The guides below have no parent and
          // keep their own angles.
          knife.cuttingLine = Line("CuttingLine", 0.0F, &knife.transform());
          for (const float angle : {0.0F, 45.0F, 90.0F, 135.0F}) {
            knife.cuttingLineExamples.push_back(Line("Guide", angle, nullptr));
          }
          knife.slicedLinePrefab = engine_.resources().load<engine::Template>("Pizza/Templates/SlicedLine");
          knife.outPosition = out_->transform().ref_as<engine::Transform>();
        },
        "Knife");
    knife_->SetActive(true);
    knife_->CuttingComplete.add([this] { ++completions_; });
    Step();
  }

  engine::Ref<engine::SpriteRenderer> Line(const char* name, float angle, engine::Transform* parent) {
    engine::SceneObject& line = engine_.create_object(name, parent);
    line.transform().set_euler_angles({0, 0, angle});
    auto& renderer = line.add_component<engine::SpriteRenderer>();
    // Starts transparent, so any alpha seen later has come from the knife's fade.
    renderer.color.a = 0.0F;
    return renderer.ref_as<engine::SpriteRenderer>();
  }

  // Takes the knife, turns it towards `degrees` (one frame of 0.1 s turns it
  // all the way), releases it and lets every fade end.
  void Cut(float degrees) {
    knife_->OnDragStart();
    // One call is enough to reach the angle: 12 times a frame of 0.1 s is 1.2, and the turn stops
    // at the full way, 1.
    knife_->OnDrag(AtAngle(degrees));
    knife_->OnDragEnd();
    Step(8);
  }

  std::vector<bool> GuidesShown() const {
    std::vector<bool> shown;
    for (const auto& guide : knife_->cuttingLineExamples) shown.push_back(guide->object().active_self());
    return shown;
  }

  engine::Ref<Game::Scripts::Pizza::PizzasManager> pizzas_;
  engine::SceneObject* out_ = nullptr;
  CuttingKnifeController* knife_ = nullptr;
  int completions_ = 0;
};

TEST(PizzaKnifeAngles, ACutMatchesAGuideWithinSixteenDegreesInEitherDirection) {
  struct Case {
    float cut;
    float guide;
    bool matches;
  };
  // The limit itself is excluded: 15.9 matches and 16 does not. A cut in the opposite direction is
  // measured after taking off 180, so 190 against 0 is 10 off and matches, while 196 is 16 off and
  // does not. Angles are not wrapped at 360, so 350 against 0 counts as no match.
  for (const Case c : {Case{10, 0, true}, Case{15.9F, 0, true}, Case{16, 0, false},
                       Case{190, 0, true}, Case{196, 0, false}, Case{225, 45, true}, Case{350, 10, false},
                       Case{350, 0, false}, Case{10, 350, false}}) {
    EXPECT_EQ(CuttingKnifeController::CutMatches(c.cut, c.guide), c.matches) << c.cut << " vs " << c.guide;
  }
}

TEST(PizzaKnifeAngles, TheKnifeCatchesUpWithTheFingerTwelveTimesTheFrameTime) {
  const engine::Quaternion start = engine::Quaternion::identity();
  const engine::Quaternion up = engine::Quaternion::euler(0, 0, 90);
  // The finger is two units straight above the centre, which asks for 90 degrees. In 1/60 s the
  // knife covers 12 / 60 = 0.2 of the way.
  const engine::Quaternion slow = KnifeDragController::TurnTowards(start, {1, 1}, {1, 3}, 1.0F / 60.0F);
  const engine::Quaternion expected = engine::Quaternion::lerp(start, up, 0.2F);
  // The dot product of two unit quaternions is 1 when they are the same rotation, which avoids
  // comparing four components.
  EXPECT_NEAR(engine::Quaternion::dot(slow, expected), 1.0F, 1e-6F);
  // Here 12 / 3 = 4 would overshoot, so the share has to be capped at 1 and the knife ends exactly
  // at the target.
  const engine::Quaternion fast = KnifeDragController::TurnTowards(start, {1, 1}, {1, 3}, 1.0F / 3.0F);
  EXPECT_NEAR(engine::Quaternion::dot(fast, up), 1.0F, 1e-6F);
}

TEST_F(PizzaKnifeTest, HoldingShowsTheLinesAndEachReleaseCutsAlongTheKnife) {
  knife_->OnDragStart();
  knife_->OnDrag(AtAngle(10));
  // Gives the fades time to reach their full values before the alphas are compared.
  Step(7);
  EXPECT_NEAR(knife_->cuttingLine->color.a, knife_->fadeUpValue, 1e-4F);
  for (const auto& guide : knife_->cuttingLineExamples) EXPECT_NEAR(guide->color.a, knife_->fadeUpValueExample, 1e-4F);
  knife_->OnDrag(AtAngle(10));
  EXPECT_EQ(knife_->transform().position(), engine::Vector3::zero());  // it turns, it never moves
  EXPECT_NEAR(knife_->cuttingLine->transform().euler_angles().z, 10.0F, 1e-3F);
  knife_->OnDragEnd();
  Step(8);

  EXPECT_EQ(knife_->TotalSlicedLines(), 1);
  EXPECT_EQ(knife_->CorrectSlicedLines(), 1);
  // Just the guide at 0 is gone, as the cut at 10 degrees matched it. The other three stay active,
  // though faded out.
  EXPECT_EQ(GuidesShown(), (std::vector<bool>{false, true, true, true}));
  EXPECT_NEAR(knife_->cuttingLine->color.a, 0.0F, 1e-4F);
  EXPECT_NEAR(knife_->cuttingLineExamples[1]->color.a, 0.0F, 1e-4F);
  EXPECT_NEAR(knife_->transform().euler_angles().z, 0.0F, 1e-3F);  // back to its rest rotation
  const engine::Transform& pizza = knife_->pizzasManager->GetPizzaToCook()->transform();
  ASSERT_EQ(pizza.child_count(), 4U);  // dough, baked, steam and the cut
  // The cut is the last child, behind the three that the pizza brings along.
  const engine::Transform& slice = pizza.child(3);
  EXPECT_EQ(slice.object().name(), "SlicedLine(Clone)");
  // The slice keeps the angle of the knife, 10, and is not snapped to the matched guide at 0.
  EXPECT_NEAR(slice.euler_angles().z, 10.0F, 1e-3F);
  EXPECT_EQ(completions_, 0);
}

TEST_F(PizzaKnifeTest, SlicingEndsWhenEveryGuideMatchedOrAfterTwiceTheGuidesLessOneCuts) {
  struct Case {
    std::vector<float> cuts;
    int correct;
    std::size_t completesAt;  // 1-based; 0: never
  };
  // Four guides end the slicing at 4 correct cuts or at 2 * 4 - 1 = 7 cuts of any kind. A cut at
  // 20 misses because it is 20 off the guide at 0 and 25 off the one at 45. The cut at 290 becomes
  // 110 in the opposite direction, 20 off the guide at 90.
  const Case cases[] = {
      {{0, 45, 90, 135}, 4, 4},
      {{0, 0, 0, 0}, 4, 4},  // a repeated correct cut counts again
      {{20, 20, 20, 20, 20, 20, 20}, 0, 7},
      {{20, 20, 20, 20, 20, 20}, 0, 0},
      {{180, 225, 20, 20, 20, 20, 290}, 2, 7},  // the opposite direction matches too
  };
  // Must stay a reference: the messages get the case number from the address of c within the
  // array.
  for (const Case& c : cases) {
    NewKnife();
    for (std::size_t cut = 0; cut < c.cuts.size(); ++cut) {
      Cut(c.cuts[cut]);
      // The index counts from 0 and completesAt from 1, hence the added 1.
      const bool done = c.completesAt != 0 && cut + 1 >= c.completesAt;
      EXPECT_EQ(completions_, done ? 1 : 0) << "cut " << cut + 1 << " of case " << &c - cases;
      EXPECT_EQ(knife_->isActive, !done);
      // The finished knife is disarmed, so no further cuts are tried on it.
      if (done) break;
    }
    EXPECT_EQ(knife_->CorrectSlicedLines(), c.correct) << "case " << &c - cases;
  }
}

TEST_F(PizzaKnifeTest, TheKnifeLeavesVisiblyBeforeTheBoxingStep) {
  using Game::Scripts::Cooking::ECookingSteps;
  auto& environment = engine_.create_object("Kitchen").add_component<Game::Scripts::Cooking::EnvironmentController>();
  environment.cuttingKnifeController = knife_->ref_as<CuttingKnifeController>();
  auto& step = engine_.create_object("Step").add_component<FakeCookingStep>();
  // The two earlier steps are announced first to show that they leave the knife where it is. The
  // environment is never called directly; it has to react to the shared BeforeStepChange event.
  for (const ECookingSteps value : {ECookingSteps::Step7Bake, ECookingSteps::Step8CuttingPizza}) {
    step.cookStep = value;
    Game::Scripts::Cooking::CookingStepsGroup::BeforeStepChange().raise(step);
  }
  Step(8);
  EXPECT_EQ(knife_->transform().position(), engine::Vector3::zero());
  step.cookStep = ECookingSteps::Step9PutPizzaIntoBox;
  Game::Scripts::Cooking::CookingStepsGroup::BeforeStepChange().raise(step);
  // Leaves time for the move to end, as the position is then compared for equality.
  Step(8);
  EXPECT_EQ(knife_->transform().position(), out_->transform().position());
  // The knife has to travel out while still active, not just be switched off.
  EXPECT_TRUE(knife_->object().active_in_hierarchy());
}

}  // namespace
}  // namespace pizza_testing
