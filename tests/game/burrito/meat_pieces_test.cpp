/*
 * Covers the draw of free places and the washing scene that uses such places for its cut pieces.
 * The FreePlace tests call the function directly with a list of taken indices that they own. The
 * washing tests wake a sink, a meat and a controller through Open, then step through the taps, the
 * spoken opening and the pieces' flight. Some links between these classes are static events and a
 * static counter, so state can outlive a scene and has to be undone or reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/meat/meat_part.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/washbasin_script.hpp"
#include "game/burrito/meat/washing_slicing_meat_controller.hpp"
#include "game/burrito/scene/free_place.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "side_scene_fixture.hpp"

namespace {

using Burrito::testing::SideSceneTest;
using Cooking::MeatPart;
using Cooking::WashbasinScript;
using Cooking::WashingSlicingMeatController;

TEST(FreePlace, EveryPlaceIsTakenOnceThenTheLastIsGivenAgainWithAWarning) {
  engine::Random random;
  random.seed(3);
  std::vector<int> taken;
  std::vector<int> drawn;
  // Each call adds its result to the taken list, so four draws from four places must give every
  // index once, in an order set by the seed.
  for (int i = 0; i < 4; ++i) drawn.push_back(*Cooking::TakeFreePlace(random, 4, taken, "The pan"));
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3}));
  // With every place taken, the answer is the last index, 4 - 1 = 3, whatever the generator would
  // draw.
  EXPECT_EQ(Cooking::TakeFreePlace(random, 4, taken, "The pan"), 3);
  EXPECT_EQ(taken.size(), 4U) << "an exhausted list records nothing more";
  std::vector<int> none;
  // No places at all is a different case from none left: there is no last index to fall back on,
  // so the result is empty and callers must check it.
  EXPECT_EQ(Cooking::TakeFreePlace(random, 0, none, "The pan"), std::nullopt);
}

TEST(FreePlace, AnExhaustedListWarns) {
  // Must exist before the call below, as it has to be listening when the warning is written.
  engine::LogCapture log;
  engine::Random random;
  // The single place 0 is already taken, so the very first call meets an exhausted list.
  std::vector<int> taken{0};
  Cooking::TakeFreePlace(random, 1, taken, "The frying pan");
  ASSERT_FALSE(log.records().empty());
  EXPECT_EQ(log.records().back().level, engine::LogLevel::Warning);
  EXPECT_EQ(log.records().back().message, "The frying pan has no free place left");
}

// The washing set-up: the sink with both taps, the meat, three places.
class WashingTest : public SideSceneTest {
 protected:
  WashingTest() {
    Clip("qz-126", 1);
    Clip("qz-127", 1);
    Clip("MoveMeat", 0.3);
    sink.m_HotWater = Spot("Hot", {1, 1, 0});
    sink.m_ColdWater = Spot("Cold", {-1, 1, 0});
    sink.m_Water = Child("Water").add_component<engine::ParticleSystem>().ref_as<engine::ParticleSystem>();
    sink.m_Splash = Child("WaterSplash").add_component<engine::ParticleSystem>().ref_as<engine::ParticleSystem>();
    washing.m_Washbasin = sink.ref_as<WashbasinScript>();
    meat.object().add_component<engine::BoxCollider2D>();
    washing.m_Meat = meat.ref_as<Cooking::MeatScript>();
    // Three places at x = 4 with heights -1, 0 and 1; the different heights let a test recognise a
    // place used twice.
    for (int i = 0; i < 3; ++i) washing.m_MeatPartPosition.push_back(Spot("Place", {4, static_cast<float>(i) - 1, 0}));
  }
  // Demands both water effects, so a false result means that at least one of them is off.
  bool Running() const { return sink.m_Water->is_emitting() && sink.m_Splash->is_emitting(); }

  WashbasinScript& sink = Child("Sink").add_component<WashbasinScript>();
  WashingSlicingMeatController& washing = Child("Washing").add_component<WashingSlicingMeatController>();
  Cooking::MeatScript& meat = Child("Meat", {-3, 0, 0}).add_component<Cooking::MeatScript>();
};

TEST_F(WashingTest, TheSinkTurnsBothTapsOpenRunsTheWaterForAboutTwoSecondsAndTurnsThemBack) {
  Open();
  sink.Action();
  struct Moment {
    double at;
    bool running;
  };
  double now = 0;
  // Times count from Action, and the loop runs just the difference to the previous one, for
  // example 2.3 - 0.4 = 1.9 s. The water starts between 0.15 s and 0.2 s and stops between 2.3 s
  // and 2.4 s.
  for (const Moment m : {Moment{0.15, false}, Moment{0.2, true}, Moment{0.4, true}, Moment{2.3, true}, Moment{2.4, false}}) {
    Run(m.at - now);
    now = m.at;
    EXPECT_EQ(Running(), m.running) << m.at;
    if (m.at == 0.4) {
      EXPECT_NEAR(sink.m_HotWater->euler_angles().z, 50, 1e-3);
      // The cold tap mirrors the hot one: it turns by -50 degrees, which reads as 310, and slides
      // to -1.1 rather than 1.1.
      EXPECT_NEAR(Cooking::NormalizedAngles(sink.m_ColdWater->euler_angles()).z, 310, 1e-3);
      EXPECT_NEAR(sink.m_HotWater->position().x, 1.1F, 1e-4);
      EXPECT_NEAR(sink.m_ColdWater->position().x, -1.1F, 1e-4);
      EXPECT_NEAR(sink.m_HotWater->position().y, 0.75F, 1e-4);
    }
  }
  // At 2.6 s the taps have turned back; closing begins with or after the water's stop and needs
  // this extra time.
  Run(0.2);
  EXPECT_NEAR(sink.m_HotWater->position().x, 1, 1e-4);
  EXPECT_NEAR(Cooking::NormalizedAngles(sink.m_HotWater->euler_angles()).z, 0, 1e-3);
}

TEST_F(WashingTest, TheOpeningArmsTheMeatAfterBothLinesAndRaisesTheHint) {
  std::optional<engine::Vector3> hinted;
  auto hint = [&](engine::Vector3 at) { hinted = at; };
  // Subscribed before the scene wakes, so the hint cannot be raised unheard.
  WashingSlicingMeatController::OnStartTutorial() += hint;
  Open();
  washing.Activate();
  Run(0.05);
  EXPECT_TRUE(Playing("qz-126", KWO::StreamGroup::FX));
  Run(Length("qz-126") + 0.2);
  EXPECT_TRUE(Playing("qz-127", KWO::StreamGroup::FX));
  // The second line is already playing, but the meat may be tapped only after that line has ended
  // too.
  EXPECT_FALSE(meat.isActive);
  Run(Length("qz-127") + 0.1);
  EXPECT_TRUE(meat.isActive);
  EXPECT_TRUE(washing.isTutor);
  ASSERT_TRUE(hinted);
  EXPECT_NEAR(hinted->x, -3, 1e-5);
  // The event is static and the handler refers to a local variable, so it has to be removed before
  // that variable is gone.
  WashingSlicingMeatController::OnStartTutorial() -= hint;
}

TEST_F(WashingTest, ACutPieceMovesToAFreePlaceWithItsDepthFromItsHeightAndIsCounted) {
  std::vector<MeatPart*> parts;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& piece = Child("Part", {0, 2, 0});
    piece.add_component<engine::SpriteRenderer>();
    piece.add_component<engine::BoxCollider2D>();
    parts.push_back(&piece.add_component<MeatPart>());
  }
  Open();
  // The pieces count themselves as they wake in Open, and they wake with hidden renderers.
  EXPECT_EQ(MeatPart::CountAllMeatPart(), 3);
  EXPECT_FALSE(parts.at(0)->m_Renderer->enabled());
  // Raises by hand the event that reveals the pieces, so no knife is needed. Two sprites serve
  // three pieces, so the list may be shorter than the number of pieces.
  Cooking::CookingMeatController::ActivateMeatPart().Invoke(SpritesNamed("piece", 2));
  std::vector<float> heights;
  for (MeatPart* part : parts) {
    EXPECT_TRUE(part->m_Renderer->enabled());
    part->on_pointer_down();
  }
  Run(0.65);
  for (MeatPart* part : parts) {
    const engine::Vector3 at = part->transform().position();
    EXPECT_NEAR(at.x, 4, 1e-4);
    // The same depth rule as in the frying scene: a piece that lands at y = 1 gets z = 0.01.
    EXPECT_NEAR(at.z, at.y / 100, 1e-6);
    heights.push_back(at.y);
  }
  std::sort(heights.begin(), heights.end());
  EXPECT_EQ(std::adjacent_find(heights.begin(), heights.end()), heights.end()) << "a place was used twice";
  EXPECT_EQ(washing.m_CountMeatPart, 3);
  // Switching off the root disables the controller, which clears the static counter for the next
  // scene.
  root.set_active(false);
  EXPECT_EQ(MeatPart::CountAllMeatPart(), 0) << "reset when the washing controller is disabled";
}

}  // namespace
