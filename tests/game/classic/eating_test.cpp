/*
 * Checks the eating scene from the arrival of a dish to the return to the map. A test sets one
 * dish flag in the shared EatingController statics and, except for jam, makes a carried object
 * that outlives scene loads; only then does it load "Eating", where the controller finds both. The
 * placement table checks the plate copy and the uncut dish straight after the load, while the
 * timed tests step frames and measure bites, the jar and the switch to the map. The last tests
 * cover leaving early, arriving with no dish and a controller without its mascot.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/eating/cake_controller.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/voice.hpp"

namespace classic_testing {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector3;
using Flag = bool EatingController::State::*;

class EatingTest : public ClassicTest {
 protected:
  // A carried dish root tagged `tag` with a sprite and named sprite children.
  SceneObject& Carried(const char* name, const char* tag, const std::vector<const char*>& children) {
    // The dish is made before the eating scene loads, so it has to be kept across the load or the
    // controller would have nothing to find.
    auto& root = engine_.create_object(name);
    root.set_tag(tag);
    // The root starts at order 1 and its children at 2. A placement row that expects 1 for the
    // copy's root therefore says that its order ends where it began.
    root.add_component<SpriteRenderer>().sorting_order = 1;
    for (const char* child : children) {
      engine_.create_object(child, &root.transform()).add_component<SpriteRenderer>().sorting_order = 2;
    }
    engine_.dont_destroy_on_load(root);
    return root;
  }
  EatingController& Controller() { return *Find("EatingController").get_component<EatingController>(); }
  // The end state is the same however the scene ends: IsEating set and all eight dish flags
  // cleared. The flags are static, so this can also be asked once another scene has loaded.
  void ExpectAllEaten() {
    const auto& s = EatingController::Statics();
    EXPECT_TRUE(s.IsEating);
    for (const Flag flag : {&EatingController::State::torts, &EatingController::State::keks,
                            &EatingController::State::blin, &EatingController::State::egs,
                            &EatingController::State::ekler, &EatingController::State::biscuit,
                            &EatingController::State::iceCream, &EatingController::State::jam}) {
      EXPECT_FALSE(s.*flag);
    }
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

float ZAngle(const SceneObject& object) {
  float angle = object.transform().local_euler_angles().z;
  return angle < 0 ? angle + 360 : angle;
}

struct Placement {
  const char* dish;
  Flag flag;
  Vector3 copyScale;
  Vector3 copyLocal;
  float copyAngle;
  int copyRootOrder;
  // Empty means that no uncut dish is made for the row; the position, angle and destroyed name
  // after it are then not looked at.
  std::optional<Vector3> wholeScale;
  Vector3 wholePosition;
  float wholeAngle;
  // Child of the uncut dish that must be gone one frame after the load. "none" matches no child
  // the test makes, so that check holds without a removal.
  const char* destroyed;
  bool plateInShown;
};

class EatingPlacement : public EatingTest, public ::testing::WithParamInterface<Placement> {};

// The carried dish is copied onto the plate and placed by the first flag set.
TEST_P(EatingPlacement, TheDishIsPlacedByItsFlag) {
  const Placement& row = GetParam();
  auto& carried = Carried("Dish", "DontDestroy", {"блин1", "блин21", "блин22"});
  SceneObject* whole = row.wholeScale ? &Carried("Whole", "DontDestroyFull", {"2", "к 1 (1)", "rest"}) : nullptr;
  // Row.flag is a pointer to member, so this sets just the row's own flag. It must come before the
  // load, because the placement is checked right after it.
  EatingController::Statics().*row.flag = true;
  Load("Eating");
  auto& controller = Controller();
  ASSERT_TRUE(controller.Instans);
  EXPECT_EQ(carried.name(), "DontDest");
  EXPECT_EQ(controller.Instans->name(), "DontDest(Clone)");
  // The original waits hidden under "tort" while its copy lies on the plate; the mascot later
  // takes the original.
  EXPECT_FALSE(carried.active_self());
  EXPECT_EQ(carried.transform().parent(), &Find("tort").transform());
  ExpectNear(controller.Instans->transform().local_scale(), row.copyScale, "copy scale");
  ExpectNear(controller.Instans->transform().local_position(), row.copyLocal, "copy position");
  EXPECT_NEAR(ZAngle(*controller.Instans), row.copyAngle, 1e-3);
  EXPECT_EQ(controller.Instans->get_component<SpriteRenderer>()->sorting_order, row.copyRootOrder);
  if (whole) {
    ExpectNear(whole->transform().local_scale(), *row.wholeScale, "whole scale");
    ExpectNear(whole->transform().position(), row.wholePosition, "whole position");
    EXPECT_NEAR(ZAngle(*whole), row.wholeAngle, 1e-3);
    EXPECT_EQ(whole->transform().find("rest")->object().get_component<SpriteRenderer>()->sorting_order, 52);
    // The frame in between lets a removal that is only carried out at the end of a frame take
    // effect before the lookup.
    Step();
    EXPECT_EQ(whole->transform().find(row.destroyed), nullptr) << row.destroyed;
  }
  EXPECT_EQ(engine_.find("plate_in") != nullptr, row.plateInShown);
}

// Jam has no row because nothing is carried for it. The dish name becomes the test's suffix, so it
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dishes, EatingPlacement,
    ::testing::Values(
        Placement{"torts", &EatingController::State::torts, {1, 1, 1}, {0, 0, 0}, 0, 48, Vector3{0.2F, 0.2F, 0},
                  {-0.65F, -0.437F, 0}, 0, "2", true},
        Placement{"keks", &EatingController::State::keks, {3.44F, 3.44F, 0}, {-0.17F, 0.06F, 0}, 0, 1,
                  Vector3{0.2904704F, 0.2904704F, 0}, {-0.113F, -0.567F, 0}, 0, "к 1 (1)", false},
        Placement{"ekler", &EatingController::State::ekler, {0.5F, 0.5F, 0.4549635F}, {-1.302F, -0.264F, 0}, 22.12F, 51,
                  Vector3{0.05F, 0.05F, 0.4549635F}, {-0.438F, -0.586F, 0}, 0, "none", false},
        Placement{"biscuit", &EatingController::State::biscuit, {0.5922087F, 0.5764852F, 0.4549635F},
                  {-1.302F, -0.264F, 0}, 22.12F, 51, Vector3{0.05F, 0.05F, 0.4549635F}, {-0.438F, -0.586F, 0}, 0,
                  "none", false},
        Placement{"iceCream", &EatingController::State::iceCream, {1.678662F, 1.703782F, 0.4549635F},
                  {-1.23F, -0.02F, 0}, 267.1895F, 51, Vector3{0.08693672F, 0.0869367F, 0.4549635F},
                  {-1.162F, -1.037F, 0}, 26.57F, "none", true},
        Placement{"blin", &EatingController::State::blin, {1, 1, 1}, {0, 0, 0}, 0, 1, std::nullopt, {}, 0, "", true},
        Placement{"egs", &EatingController::State::egs, {1.2F, 1.2F, 3}, {0, 0, 0}, 70, 47, std::nullopt, {}, 0, "",
                  true}),
    [](const auto& info) { return std::string(info.param.dish); });

// Pancakes: the walk, the take, three bites 0.2 s apart, the map.
TEST_F(EatingTest, TheHeldDishIsEatenInThreeBitesAndTheMapFollows) {
  auto& carried = Carried("Dish", "DontDestroy", {"блин1", "блин21", "блин22"});
  EatingController::Statics().blin = true;
  Load("Eating");
  for (const char* part : {"блин21", "блин22", "блин1"}) {
    EXPECT_EQ(Find("DontDest(Clone)").transform().find(part)->object().get_component<SpriteRenderer>()->sorting_order,
              46);
  }
  auto& mascot = Find("GubboSkeleton");
  // The original leaving its place under "tort" marks the take, from which the later times are
  // measured.
  ASSERT_TRUE(engine_.step_until([&] { return carried.transform().parent() != &Find("tort").transform(); }, 400));
  const double taken = Now();
  EXPECT_NEAR(taken, 3.0, 0.05);
  ExpectNear(mascot.transform().local_position(), {241.2F, -50.5F, 0}, "standing");
  EXPECT_FALSE(carried.active_self());
  std::vector<std::pair<double, float>> bites;
  // Read after the take, when the scale is already 0.5, so only the bites count as changes.
  float last = carried.transform().local_scale().x;
  while (Now() < taken + 1.5) {
    Step();
    const float scale = carried.transform().local_scale().x;
    if (scale != last) bites.emplace_back(Now() - taken, scale);
    last = scale;
  }
  ASSERT_EQ(bites.size(), 3u);
  // Each bite leaves 0.7 of the size before it: 0.5 goes to 0.35, 0.245 and 0.1715, at 0.6, 0.8
  // and 1.0 s after the take.
  const float factors[] = {0.7F, 0.49F, 0.343F};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(bites[i].first, 0.6 + 0.2 * static_cast<double>(i), 0.02) << "bite " << i;
    EXPECT_NEAR(bites[i].second, 0.5F * factors[i], 1e-4) << "bite " << i;
  }
  EXPECT_FALSE(carried.active_self());
  EXPECT_FALSE(engine_.find("DontDest(Clone)"));
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, 200));
  EXPECT_NEAR(Now() - taken, 2.0, 0.05);
  ExpectAllEaten();
  Controller().EndLevel();  // the clip's own end event comes late: nothing more
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Map" && !Switching(); }, 600));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Jam: nothing is carried; the jar stays and the map follows the closing line.
TEST_F(EatingTest, JamEndsOnTheJarWithTheClosingLine) {
  EatingController::Statics().jam = true;
  Load("Eating");
  EXPECT_FALSE(engine_.find("plate_in"));
  EXPECT_TRUE(engine_.find("банка (1)"));
  EXPECT_FALSE(Controller().DontDest);
  auto* jam = Find("джем").get_component<engine::Animator>();
  ASSERT_TRUE(engine_.step_until([&] { return jam->enabled(); }, 400));
  const double eaten_from = Now();
  // The jam under the jar going inactive marks the end of the meal, 2.5 s after its animator was
  // enabled.
  ASSERT_TRUE(engine_.step_until([&] { return !Find("банка (1)").transform().find("джем")->object().active_self(); },
                                 400));
  EXPECT_NEAR(Now() - eaten_from, 2.5, 0.05);
  const double ended = Now();
  ExpectAllEaten();
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, 600));
  // The wait is compared with the clip's own length, so a line of another length needs no change
  // here.
  EXPECT_NEAR(Now() - ended, classic::ClipLength("qz-163"), 0.05);
}

// Left early (another scene loads), the flags are cleared and the dish goes.
TEST_F(EatingTest, LeavingEarlyClearsTheFlagsAndDestroysTheDish) {
  Carried("Dish", "DontDestroy", {"блин1", "блин21", "блин22"});
  EatingController::Statics().blin = true;
  Load("Eating");
  // Thirty frames end well before the take at about 3 s, so the dish is still uneaten when the map
  // loads.
  Step(30);
  Load("Map");
  Step();
  ExpectAllEaten();
  // The dish was kept across loads, so the scene change alone would not remove it.
  EXPECT_FALSE(engine_.find("DontDest"));
}

// Without a dish the scene says so and goes back to the map.
TEST_F(EatingTest, WithoutADishTheMapReturns) {
  Load("Eating");
  EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(Switching());
  ExpectAllEaten();
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Map" && !Switching(); }, 600));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A controller without its mascot fails at creation, and nothing else of it runs.
TEST_F(EatingTest, AMissingMascotFailsAtCreation) {
  auto& holder = engine_.create_object("Holder");
  // With the holder inactive, the controller is only created in full by the activation below, and
  // its mascot is still unset then.
  holder.set_active(false);
  auto& controller = holder.add_component<EatingController>();
  holder.set_active(true);
  Step(5);
  int failures = 0;
  for (const auto& record : log_.records()) {
    failures += record.message.find("EatingController. private ") != std::string::npos &&
                record.message.find("_gubboSkeleton") != std::string::npos;
  }
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(EatingController::Statics().Instance);
  // After the failed creation the end calls and the deactivation are tried by hand; none of them
  // may start a scene switch or mark the dish as eaten.
  controller.EndLevel();
  CakeController().EndEat();
  holder.set_active(false);
  EXPECT_FALSE(Switching());
  EXPECT_FALSE(EatingController::Statics().IsEating);
}

}  // namespace
}  // namespace classic_testing
