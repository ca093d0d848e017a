#include <gtest/gtest.h>

#include <algorithm>

#include "classic_fixture.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/script.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/dough/dough_colour_blend.hpp"

namespace classic_testing {
namespace {

// The literal form: one routine per blend, each resetting the material to
// white and then lerping towards the target by elapsed / 10 every frame.
struct RoutinePerBlend : engine::Script {
  engine::SpriteRenderer* dough = nullptr;
  engine::Color target;

  engine::Coroutine Blend() {
    dough->material().set_color(engine::Color::white());
    for (float elapsed = 1; elapsed <= 10; elapsed += engine::Engine::current().time().delta_time()) {
      const auto c = dough->material().color();
      const float t = std::clamp(elapsed / 10, 0.0F, 1.0F);
      dough->material().set_color({c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t,
                                   c.b + (target.b - c.b) * t, c.a + (target.a - c.a) * t});
      const engine::Yield next = engine::next_frame();
      co_yield next;
    }
  }
};

// The one-routine blend draws the same colours, frame by frame, as a routine per blend.
TEST_F(ClassicTest, TheColourBlendMatchesARoutinePerBlend) {
  const engine::Color target{0.98F, 0.86F, 0.5F, 1};
  auto& shared = engine_.create_object("Shared");
  auto& shared_dough = shared.add_component<engine::SpriteRenderer>();
  auto& blend = shared.add_component<DoughColourBlend>();
  blend.dough = shared_dough.ref_as<engine::Renderer>();
  blend.target = target;
  auto& literal = engine_.create_object("Literal");
  auto& literal_dough = literal.add_component<engine::SpriteRenderer>();
  auto& reference = literal.add_component<RoutinePerBlend>();
  reference.dough = &literal_dough;
  reference.target = target;
  for (int frame = 0; frame < 600; ++frame) {
    // Strokes come in bursts: blends start in runs of frames with pauses between.
    if (frame % 90 < 40 && frame % 3 != 0) {
      blend.StartBlend();
      reference.start_routine(engine::routine(reference.Blend()));
    }
    Step();
    const auto a = shared_dough.material().color();
    const auto b = literal_dough.material().color();
    ASSERT_EQ(a.r, b.r) << "frame " << frame;
    ASSERT_EQ(a.g, b.g) << "frame " << frame;
    ASSERT_EQ(a.b, b.b) << "frame " << frame;
  }
  EXPECT_GT(blend.LiveBlends(), 0u);
  Step(700);
  EXPECT_EQ(blend.LiveBlends(), 0u);
}

}  // namespace
}  // namespace classic_testing
