/*
 * Loads a scene file with an Animator through an in-memory resolver, checks the fields it carries,
 * and then has the roots written and read back.
 */
#include <gtest/gtest.h>

#include "animator_fixture.hpp"
#include "support/authored_round_trip.hpp"

namespace engine::animator_testing {
namespace {

// An animator authored in a scene file carries its controller, update mode
// and speed, and its copy plays the same controller.
TEST(AnimatorFields, SceneFileCarriesTheAnimator) {
  Engine engine;
  MemoryResolver resolver;
  // The clips go into the resolver first, because the controller names them by path and is parsed
  // against that resolver.
  for (const auto& [path, json] : {std::pair{"Anim/idle", kIdleClip}, {"Anim/talk", kTalkClip}, {"Anim/joy", kJoyClip}}) {
    resolver.assets[path] = AnimationClip::parse(json, resolver);
  }
  auto controller = AnimatorController::parse(kController, resolver, "Hero");
  // The path has to equal the asset reference in the scene text, as that string is the key the
  // loader looks up.
  controller->set_path("Resources/Animations/Hero");
  resolver.assets[controller->path()] = controller;

  testing::AuthoredRoundTrip round_trip(engine, resolver);
  ASSERT_NE(round_trip.load(R"({"format": 1, "roots": [{"name": "Hero", "components": [{"type": "Animator",
      "fields": {"controller": {"asset": "Resources/Animations/Hero"}, "update_mode": "Unscaled", "speed": 2,
      "apply_root_motion": true}}]}]})"),
            nullptr);
  const auto* animator = engine.find("Hero")->get_component<Animator>();
  // Compares pointers: the loaded animator must share the resolver's controller, not hold an equal
  // one.
  EXPECT_EQ(animator->controller, controller);
  EXPECT_EQ(animator->update_mode, AnimatorUpdateMode::Unscaled);
  EXPECT_FLOAT_EQ(animator->speed, 2.0f);
  EXPECT_TRUE(animator->apply_root_motion);
  round_trip.expect_roots_round_trip();
}

}  // namespace
}  // namespace engine::animator_testing
