/*
 * Tests two small scene effects: one scales transforms to suit the screen's shape, the other makes
 * a transform pulse. Each runs as a component that Step drives in frames of 0.1 s, and the results
 * are read back from the local scale of the transforms it was given. Where the owning object is
 * inactive during setup, the component wakes with its settings already in place.
 */
#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/render/render_world.hpp"
#include "game/pizza/kit/auto_aspect_ratio.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "game/pizza/kit/transform_pulsation_effect.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Vorlo::AutoAspectRatio;
using Game::Scripts::Vorlo::TransformPulsationEffect;

struct AspectCase {
  int width, height;
  engine::Vector2 min, max;
  // Only xOnly.x and the x and y of xy are compared; the z of the XY transform is checked against
  // the 3 it started with.
  engine::Vector3 xOnly, xy;
};

class AutoAspectRatioTest : public PizzaTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AutoAspectRatioTest, ScalesByTheScreensWidthWithinTheLimits) {
  const AspectCase& c = GetParam();
  engine_.module_state<engine::RenderWorld>().set_screen_size(c.width, c.height);
  engine::Transform& wide = engine_.create_object("Wide").transform();
  engine::Transform& both = engine_.create_object("Both").transform();
  both.set_local_scale({1, 2, 3});
  engine::SceneObject& object = engine_.create_object("Aspect");
  object.set_active(false);
  auto& aspect = object.add_component<AutoAspectRatio>();
  aspect.transformsToResize = {wide.ref_as<engine::Transform>()};
  aspect.transformsToResizeXY = {both.ref_as<engine::Transform>()};
  aspect.minXYSize = c.min;
  aspect.maxXYSize = c.max;
  object.set_active(true);
  Step();
  EXPECT_NEAR(wide.local_scale().x, c.xOnly.x, 1e-3F);
  EXPECT_NEAR(both.local_scale().x, c.xy.x, 1e-3F);
  EXPECT_NEAR(both.local_scale().y, c.xy.y, 1e-3F);
  EXPECT_FLOAT_EQ(both.local_scale().z, 3.0F);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AutoAspectRatioTest,
    ::testing::Values(AspectCase{1920, 1080, {}, {}, {1.02F, 1, 1}, {1.02F, 2.04F, 3}},
                      AspectCase{1024, 768, {}, {}, {0.77F, 1, 1}, {0.77F, 1.54F, 3}},
                      AspectCase{1024, 768, {0.9F, 0}, {0, 1.5F}, {0.77F, 1, 1}, {0.9F, 1.5F, 3}},
                      AspectCase{2400, 1080, {0, 0}, {1.1F, 0}, {1.27F, 1, 1}, {1.1F, 2.54F, 3}}));

TEST_F(PizzaTest, AnAspectWithoutXOnlyTransformsLeavesTheXYOnesAlone) {
  engine_.module_state<engine::RenderWorld>().set_screen_size(1024, 768);
  engine::Transform& both = engine_.create_object("Both").transform();
  auto& aspect = engine_.create_object("Aspect").add_component<AutoAspectRatio>();
  // transformsToResize stays empty, and that alone keeps the XY list from being resized.
  aspect.transformsToResizeXY = {both.ref_as<engine::Transform>()};
  Step();
  EXPECT_FLOAT_EQ(both.local_scale().x, 1.0F);
}

TEST_F(PizzaTest, PulsationsComeAtAFixedIntervalAndTheRegistryStopsThem) {
  engine::Transform& target = engine_.create_object("Target").transform();
  engine::SceneObject& object = engine_.create_object("Pulse");
  object.set_active(false);
  auto& pulse = object.add_component<TransformPulsationEffect>();
  pulse.targetRectTransform = target.ref_as<engine::Transform>();
  // Equal ends leave the delay no room to vary, so the frames below can be counted.
  pulse.delayRangeMin = pulse.delayRangeMax = 2.0F;
  object.set_active(true);
  Step(19);  // the first delay
  EXPECT_FLOAT_EQ(target.local_scale().x, 1.0F);
  float low = 1, high = 1;
  for (int i = 0; i < 12; ++i) {  // one pulsation: down, back, up, back
    Step();
    low = std::min(low, target.local_scale().x);
    high = std::max(high, target.local_scale().x);
  }
  EXPECT_NEAR(low, 0.94F, 1e-3F);
  EXPECT_NEAR(high, 1.06F, 1e-3F);
  EXPECT_NEAR(target.local_scale().x, 1.0F, 1e-4F);
  EXPECT_FLOAT_EQ(target.local_scale().z, 1.0F);
  low = 1;
  // The interval runs from start to start: these frames end at 4.5 s, past the second start at
  // about 4 s. Counted from the end of the first pulsation, the next would start only after 5 s.
  for (int i = 0; i < 14; ++i) {  // the next one starts 2 s after the first
    Step();
    low = std::min(low, target.local_scale().x);
  }
  EXPECT_LT(low, 0.96F);

  Step(20);
  Game::Scripts::Vorlo::QVirtual::KillAll();
  Step(60);
  // The tolerance is just wider than the 0.06 swing, so it accepts a scale left at any phase of a
  // pulsation.
  EXPECT_NEAR(target.local_scale().x, 1.0F, 0.07F);
  const float after = target.local_scale().x;
  // Three seconds is longer than the 2 s interval.
  Step(30);
  EXPECT_FLOAT_EQ(target.local_scale().x, after);  // no further pulsation
}

}  // namespace
}  // namespace pizza_testing
