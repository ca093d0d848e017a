/*
 * Loads the three jam scenes in turn and compares their content with tables of the names the game
 * code relies on. Each table row becomes one test, which goes from layers and collisions to
 * animators, and last to the gesture recognizer's layer mask. The recognizer is reached through a
 * global accessor, so the mask is read first with the controller enabled and again after its
 * components are disabled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/animator/animator_controller.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/physics2d/physics_settings_asset.hpp"
#include "game/classic/jam/canning/canning_controller.hpp"
#include "game/classic/jam/cooking/jam_cooking_controller.hpp"
#include "game/classic/jam/sorting/jam_controller.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "jam_scene_fixture.hpp"

namespace classic_testing {
namespace {

// `object` is a name or a path such as "Saucepan/Water". The events must be handled by a component
// on that same object, not on a parent or child.
struct Animated {
  const char* object;
  std::vector<const char*> states;
  std::vector<const char*> events;
};

struct JamContent {
  const char* scene;
  const char* controller;
  std::vector<const char*> picked_layers;
  std::vector<Animated> animated;
};

// Added to the animated parts of each scene, so a scene with an empty list, such as NewJam, still
// has its mascot checked.
const Animated kMascot{"Gubbo",
                       {"idle", "talk", "walk_joy", "gubbo_interested", "gubbo_interested_kake", "gubbo_help_pankake",
                        "joy_gubbo_spoon"},
                       {}};
const char* const kMascotParameters[] = {"idle", "gubbo_interested", "gubbo_interested_kake", "gubbo_help_pankake",
                                         "joy_gubbo_spoon", "talk", "walk_joy"};

class JamScenes : public JamScene, public ::testing::WithParamInterface<JamContent> {
 protected:
  // Gathers method names from all the controller's clips together, so a match shows that some clip
  // raises the event, not which state does.
  std::vector<std::string> ClipEvents(const engine::Animator& animator) const {
    std::vector<std::string> methods;
    for (const auto& event : animator.controller->clip_events()) methods.push_back(event.method);
    return methods;
  }
};

// Each jam scene loads without a warning and holds the states, parameters
// and clip events its code plays and waits for; its controller picks only
// its layers while enabled and every layer once disabled; the fruit falls
// through the dish (the default layer ignores the dish's layer).
TEST_P(JamScenes, TheSceneHoldsWhatItsCodeUses) {
  const JamContent& content = GetParam();
  Load(content.scene);
  EXPECT_EQ(Count(engine::LogLevel::Warning), 0);
  // The collision checks below use bare layer numbers, so the names are first tied to those
  // numbers.
  for (const auto& [layer, index] : {std::pair{"JamItems", 8}, {"JamDish", 9}, {"JamTap", 10}}) {
    EXPECT_EQ(engine_.name_to_layer(layer), index) << layer;
  }
  const auto physics = engine::load_physics_settings_2d(engine_);
  EXPECT_FALSE(physics.layers_collide(0, 9));
  EXPECT_TRUE(physics.layers_collide(8, 9));
  EXPECT_TRUE(physics.layers_collide(0, 10));

  std::vector<Animated> animated = content.animated;
  animated.push_back(kMascot);
  for (const Animated& part : animated) {
    auto* animator = Find(part.object).get_component<engine::Animator>();
    // Stops the test here, because the lines below dereference both the animator and its
    // controller.
    ASSERT_TRUE(animator && animator->controller) << part.object;
    const auto states = animator->controller->state_names();
    for (const char* state : part.states) {
      EXPECT_NE(std::find(states.begin(), states.end(), state), states.end()) << part.object << ": " << state;
    }
    const auto events = ClipEvents(*animator);
    for (const char* event : part.events) {
      EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << part.object << ": " << event;
      // One component with a method of that name taking no argument is enough; a method registered
      // only with an argument does not count.
      bool received = false;
      for (const auto& component : Find(part.object).components()) {
        received = received || engine::MethodRegistry::instance().has(*component, event, engine::MethodArgKind::None);
      }
      EXPECT_TRUE(received) << part.object << ": " << event;
    }
  }
  // Needs no null check: the mascot was in the list above, where a missing animator or controller
  // ends the test.
  auto* mascot = Find("Gubbo").get_component<engine::Animator>();
  for (const char* parameter : kMascotParameters) {
    EXPECT_TRUE(mascot->controller->find_parameter(engine::Animator::string_to_hash(parameter))) << parameter;
  }

  // One bit per layer: JamItems (8) and JamTap (10) give 256 + 1024 = 1280, while JamTap alone
  // gives 1024.
  std::uint32_t mask = 0;
  for (const char* layer : content.picked_layers) mask |= 1U << engine_.name_to_layer(layer);
  EXPECT_EQ(engine::gestures::recognizer().pickable_layers, mask);
  auto& controller = Find(content.controller);
  for (auto& component : controller.components()) {
    // The transform is a component too and is left out; the rest are disabled without naming the
    // controller's type, which differs by scene.
    if (component.get() != &controller.transform()) component->set_enabled(false);
  }
  EXPECT_EQ(engine::gestures::recognizer().pickable_layers, engine::kAllLayers);
}

// The scene name becomes the test's suffix, so it must be unique and hold only characters
// GoogleTest accepts in names: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Jam, JamScenes,
    ::testing::Values(
        JamContent{"NewJam", "JamController", {"JamItems", "JamTap"}, {}},
        JamContent{"NewJamStove",
                   "JamCookingController",
                   {"JamTap"},
                   {{"SugarSpoon", {"sugarinBowl"}, {}},
                    {"Jug", {"waterinGlass", "waterinGlass2"}, {"PlayWaterSound"}},
                    {"Glass", {"watersize", "waterbowl"}, {"PlayWaterSound"}},
                    {"Saucepan/Water", {"waterBowlSize"}, {}},
                    {"Saucepan/Spoon", {"dragspoon"}, {}}}},
        JamContent{"NewJamInBank",
                   "CanningController",
                   {"JamTap"},
                   {{"Bank0/Jam", {"jamSize"}, {}},
                    {"Cap0", {"upBank"}, {}},
                    {"Spoon", {"spoonJam", "spoonJam1", "spoonJam2", "spoonJam3"}, {"NextStep"}}}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace classic_testing
