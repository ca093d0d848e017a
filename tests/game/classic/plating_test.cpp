#include <gtest/gtest.h>

#include <memory>

#include "classic_fixture.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "game/classic/pancake/blinsl.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/classic/pancake/plating_detectors.hpp"

namespace classic_testing {
namespace {

using engine::Vector3;

// The plating game over the render step (which tells when a pancake leaves the view).
class PlatingTest : public ClassicTest {
 protected:
  void Start(int pancakes) {
    countblin::count() = pancakes;
    Load("BlinPlating");
    plating_ = Find("blinsl").get_component<blinsl>();
  }
  engine::SceneObject* Pancake() { return engine_.find_with_tag("blin"); }
  // Drags the pancake on the pan to the point and lets go.
  void DragTo(Vector3 to) {
    const auto from = Pancake()->transform().position();
    input_.press(Screen(from));
    Step();
    for (int frame = 1; frame <= 10; ++frame) {
      const float t = static_cast<float>(frame) / 10;
      input_.move(Screen(from + (to - from) * t));
      Step();
    }
    input_.release(Screen(to));
    Step();
  }
  engine::render::RenderSystem render_{engine_, std::make_shared<engine::render::NullBackend>()};
  blinsl* plating_ = nullptr;
};

// Every pancake dragged onto the plate wins: the next button goes to the table.
TEST_F(PlatingTest, PlatingEveryPancakeWins) {
  Start(2);
  ASSERT_NE(Pancake(), nullptr);
  EXPECT_FALSE(plating_->btnnext->active_self());
  const Vector3 plate = Find("тарелка").transform().position() + Vector3{0, 0.4F, 0};
  DragTo(plate);
  EXPECT_EQ(plating_->startblin, 1);
  ASSERT_TRUE(engine_.step_until([&] { return Pancake() != nullptr; }, 120)) << "the next pancake after 1 s";
  DragTo(plate + Vector3{0, 0.4F, 0});
  Step(60);
  EXPECT_EQ(plating_->startblin, 0);
  EXPECT_TRUE(dropblin::active());
  EXPECT_TRUE(StolBlinCollider::active());
  EXPECT_TRUE(plating_->btnnext->active_self());
  plating_->btn();
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Blin_Decor"; }, 600));
}

// A pancake dropped onto the table loses; the lose panel's retry starts again.
TEST_F(PlatingTest, APancakeOnTheTableLosesAndRetryStartsAgain) {
  Start(1);
  DragTo({0, -3.6F, 0});
  ASSERT_TRUE(engine_.step_until([&] { return !StolBlinCollider::active(); }, 300));
  Step();
  EXPECT_TRUE(plating_->losePanel->active_self());
  EXPECT_EQ(plating_->LosserText->text(), "You lose!");
  plating_->btn();
  Step(30);
  EXPECT_FALSE(Switching()) << "next does nothing after a loss";
  plating_->Retry();
  ASSERT_TRUE(engine_.step_until([&] { return !Switching(); }, 600));
  EXPECT_EQ(Active(), "BlinPlating");
  EXPECT_TRUE(StolBlinCollider::active());
  EXPECT_EQ(Find("blinsl").get_component<blinsl>()->startblin, 1);
}

// A pancake that leaves the view loses.
TEST_F(PlatingTest, APancakeOutOfViewLoses) {
  Start(1);
  Pancake()->transform().set_position({40, 0, 0});
  Step(3);
  EXPECT_FALSE(dropblin::active());
  EXPECT_TRUE(plating_->losePanel->active_self());
}

// With nothing fried there is nothing to plate: the next button shows at once.
TEST_F(PlatingTest, NothingToPlateShowsTheNextButton) {
  Start(0);
  EXPECT_TRUE(plating_->btnnext->active_self());
  plating_->btn();
  Step();
  EXPECT_TRUE(Switching());
}

}  // namespace
}  // namespace classic_testing
