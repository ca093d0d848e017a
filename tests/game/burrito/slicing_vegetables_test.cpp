/*
 * Runs the vegetable slicing scene in simulated time and checks what a player would notice: the
 * height and opacity of the piles, the flying pieces, sounds, the hint finger and the switch of
 * scene. The fixture builds and wires the scene in its constructor; a test then calls Open() and
 * moves time on with Run(). Play goes in turns: a release makes the vegetables tappable, a tap
 * sends one to be cut, its pieces land, a pile is raised and the next release follows. The waits
 * are sums of those steps, so changing one duration in the scene shifts several of them.
 */
#include "game/burrito/slicing/slicing_vegetables_controller.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/slicing/slicing_part.hpp"
#include "game/burrito/slicing/vegetable_script.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "side_scene_fixture.hpp"

namespace {

using Burrito::testing::SideSceneTest;
using Burrito::testing::SkeletonWith;
using Cooking::SlicingPart;
using Cooking::SlicingVegetablesController;
using Cooking::Vegetables;
using Cooking::VegetableScript;
namespace sk = engine::skeleton;

// The piles start at -3 and the top is at 2, so five turns climb 5 units, 1 per turn, which gives
// the round heights the tests expect.
constexpr float kPileY = -3;
constexpr float kTopY = 2;
constexpr engine::Vector3 kPlate{3, -3, 0};
constexpr int kPieces = 8;

// The slicing scene as its file lays it out: the two peppers, the yellow
// pepper and two tomatoes on the table, eight flying pieces, five piles at one
// height (0 orange, 1 yellow, 2 red, 3 and 4 tomatoes), a particle system per
// vegetable type, the hint finger over the vegetables.
class SlicingTest : public SideSceneTest {
 protected:
  // All wiring is done here because it must be in place before Open(). Tests call Open()
  // themselves, which leaves them room to alter the wired scene first, as the counter and knife
  // tests do.
  SlicingTest() {
    Clip("br-qz-121", 1);
    for (const char* effect : {"FlightOfVegetables", "FlightFragments"}) Clip(effect, 0.3);
    Clip("CuttingMeat", 1);
    father.skeleton_data = SkeletonWith({{"Idle2", 2}, {"Mouth", 0.3F}, {"CutWithKnife", 1.5F}});
    mascot.skeleton_data = SkeletonWith({{"Idle2", 2}, {"Mouth", 0.3F}});
    controller._father = father.ref_as<sk::SkeletonAnimation>();
    controller._gubbo = mascot.ref_as<sk::SkeletonAnimation>();
    controller._fatherKnife = Child("Knife").add_component<engine::SpriteRenderer>().ref_as<engine::Renderer>();
    controller.m_PlateTargetPosition = Spot("Plate", kPlate);
    controller.m_BoardPostition = Spot("Board", {0, 0, 0});
    controller.m_KnifePostition = Spot("KnifePoint", {1, 0, 0});
    controller.m_TopPosition = Spot("Top", {0, kTopY, 0});
    // One system per type, not per vegetable: the two tomatoes share a type, so four systems serve
    // five vegetables.
    for (int type = 0; type < 4; ++type) {
      auto& system = Child("Bits" + std::to_string(type)).add_component<engine::ParticleSystem>();
      controller.m_SlicingParticleSystem.push_back(system.ref_as<engine::ParticleSystem>());
    }
    for (int pile = 0; pile < 5; ++pile) {
      auto& slices = Child("Pile" + std::to_string(pile), {static_cast<float>(pile), kPileY, 0})
                         .add_component<engine::SpriteRenderer>();
      controller.m_SlicingVegetable.push_back(slices.ref_as<engine::SpriteRenderer>());
    }
    std::vector<engine::Ref<engine::Transform>> targets;
    // This order differs from that of the piles: vegetable 1 is red and belongs to pile 2,
    // vegetable 2 is yellow and belongs to pile 1. The table of turns below relies on it.
    const std::array types{Vegetables::OrangePepper, Vegetables::RedPepper, Vegetables::YellowPepper,
                           Vegetables::Tomatoes, Vegetables::Tomatoes};
    for (std::size_t i = 0; i < types.size(); ++i) {
      engine::SceneObject& object = Child("Vegetable" + std::to_string(i), {static_cast<float>(i) - 2, 3, 0});
      object.add_component<engine::BoxCollider2D>();
      object.add_component<engine::SpriteRenderer>();
      auto& vegetable = object.add_component<VegetableScript>();
      vegetable.m_TypeVegetable = types.at(i);
      vegetable.m_SlicingParts = SpritesNamed("slice" + std::to_string(i), 3);
      vegetables.push_back(&vegetable);
      targets.push_back(object.transform().ref_as<engine::Transform>());
    }
    // Rest places 0.1 apart, x from 0 to 0.7, tell the pieces apart when a test checks that each
    // went back to its own.
    for (int i = 0; i < kPieces; ++i) {
      engine::SceneObject& piece = Child("Piece" + std::to_string(i), {static_cast<float>(i) * 0.1F, -1, 0});
      piece.add_component<engine::SpriteRenderer>();
      pieces.push_back(&piece.add_component<SlicingPart>());
    }
    // The finger needs the finished list of targets, so it comes after the vegetables. They then
    // get the same finger as the controller, so that a tap takes its vegetable off the list the
    // controller's finger uses.
    auto& finger = Finger(targets);
    controller.fingerController = finger.ref_as<KWO::HelpFingerController>();
    for (VegetableScript* vegetable : vegetables) vegetable->fingerController = controller.fingerController;
  }

  // Taps the vegetable once it is released and waits until the next turn
  // (or the switch) has come.
  void Cut(int index) {
    // Waits at most 100 steps of 0.05 s, 5 s in all, so a vegetable that is never released fails
    // the assertion instead of hanging the run. The assertion leaves only this helper, not the
    // calling test.
    for (int i = 0; i < 100 && !vegetables.at(static_cast<std::size_t>(index))->isActive; ++i) Run(0.05);
    ASSERT_TRUE(vegetables.at(static_cast<std::size_t>(index))->isActive) << index;
    vegetables.at(static_cast<std::size_t>(index))->on_pointer_down();
    // The first four terms add up to 4 s, about when the next release is due; the last 0.4 s lets
    // the pile finish gliding or fading in.
    Run(0.8 + 2 + 0.2 + 1 + 0.4);
  }
  engine::SpriteRenderer& Pile(int index) { return *controller.m_SlicingVegetable.at(static_cast<std::size_t>(index)); }

  // These initialisers run before the constructor body, which already uses the father, the mascot
  // and the controller.
  sk::SkeletonAnimation& father = Child("Father").add_component<sk::SkeletonAnimation>();
  sk::SkeletonAnimation& mascot = Child("Mascot").add_component<sk::SkeletonAnimation>();
  SlicingVegetablesController& controller = Child("Controller").add_component<SlicingVegetablesController>();
  std::vector<VegetableScript*> vegetables;
  std::vector<SlicingPart*> pieces;
};

TEST_F(SlicingTest, FiveTurnsRaiseThePilesThenStoreFiveAndSwitchWithoutASixthRelease) {
  Open();
  EXPECT_TRUE(Playing("br-qz-121", KWO::StreamGroup::FX));
  EXPECT_EQ(Pile(0).color.a, 0);
  struct Turn {
    int vegetable;
    int pile;
    float y;
  };
  // Orange, red, yellow, then the two tomatoes: the first tomato raises pile
  // 3 above pile 4, so the second goes to pile 4, which reaches the top.
  const std::array turns{Turn{0, 0, -2}, Turn{1, 2, -1}, Turn{2, 1, 0}, Turn{3, 3, 1}, Turn{4, 4, kTopY}};
  for (const Turn& turn : turns) {
    Cut(turn.vegetable);
    // The height counts the turns played so far, whichever pile is raised: the third turn puts
    // pile 1 at -3 + 3 = 0.
    EXPECT_NEAR(Pile(turn.pile).transform().position().y, turn.y, 1e-4) << turn.vegetable;
    // Depth follows height, so a pile at y = -2 lies at z = -0.02.
    EXPECT_NEAR(Pile(turn.pile).transform().position().z, turn.y / 100, 1e-4) << turn.vegetable;
    EXPECT_EQ(Pile(turn.pile).color.a, 1) << turn.vegetable;
  }
  EXPECT_EQ(controller.m_CountVegetables, 5);
  EXPECT_EQ(Cooking::StoredProgress(), 5);
  EXPECT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
  // A sixth release would have set isActive again, so five inactive vegetables show that the
  // switch came in its place.
  for (VegetableScript* vegetable : vegetables) EXPECT_FALSE(vegetable->isActive);
}

TEST_F(SlicingTest, TheFirstPileGlidesIntoPlaceAndLaterOnesFadeInWhereTheyBelong) {
  Open();
  ASSERT_TRUE(RunUntil([this] { return vegetables.at(0)->isActive; }));
  vegetables.at(0)->on_pointer_down();
  // Flight, cut and the pieces' flights: the pile appears when the last lands.
  for (int i = 0; i < 200 && Pile(0).color.a == 0; ++i) Run(0.05);
  EXPECT_EQ(Pile(0).color.a, 1);
  // After 0.15 s the pile must be strictly between -3 and -2, which rules out a jump; after 0.35 s
  // it has arrived.
  Run(0.15);
  EXPECT_GT(Pile(0).transform().position().y, -2.99F);
  EXPECT_LT(Pile(0).transform().position().y, -2.01F);
  Run(0.2);
  EXPECT_NEAR(Pile(0).transform().position().y, -2, 1e-4);
  // The release is expected to have come by now, 0.35 s after the first pile appeared. If it came
  // later, this tap would do nothing and the height check below would fail.
  vegetables.at(1)->on_pointer_down();
  for (int i = 0; i < 200 && Pile(2).color.a == 0; ++i) Run(0.05);
  // One frame after it appears, this pile already stands at its final height while still partly
  // transparent, so only its opacity is animated.
  Run(0.05);
  EXPECT_NEAR(Pile(2).transform().position().y, -1, 1e-4);
  EXPECT_GT(Pile(2).color.a, 0);
  EXPECT_LT(Pile(2).color.a, 1);
  Run(0.35);
  EXPECT_EQ(Pile(2).color.a, 1);
}

TEST_F(SlicingTest, PiecesLandScatteredFromJustLeftToRightOfThePlateAndGoBackHidden) {
  Open();
  Run(0.1);
  // Zero lies outside the accepted range, which starts at 3 - 0.6 - 0.35 = 2.05, so a piece that
  // never flew fails the check.
  std::vector<float> lastX(pieces.size(), 0);
  // The event is raised by hand, with no vegetable tapped, to test the flight apart from the cut.
  // The thirty frames that follow make 1.5 s, enough for the 1 s glide.
  SlicingVegetablesController::OnMoveSlicingParts().Invoke({kPlate.x, kPlate.y}, SpritesNamed("slice", 3));
  for (int frame = 0; frame < 30; ++frame) {
    Run(0.05);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // The position is recorded only in flight: after landing a piece is back at its rest place
      // and the landing point can no longer be read.
      if (pieces[i]->isActive) lastX[i] = pieces[i]->transform().position().x;
    }
  }
  // The last frame before the landing: at most one frame (0.05 of the 1 s
  // glide from the rest place) short of the landing point.
  constexpr float kOneFrame = 0.35F;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_GE(lastX[i], kPlate.x - 0.6F - kOneFrame) << i;
    EXPECT_LE(lastX[i], kPlate.x + 1) << i;
    EXPECT_FALSE(pieces[i]->isActive) << i;
    EXPECT_FALSE(pieces[i]->m_Renderer->enabled()) << i;
    EXPECT_NEAR(pieces[i]->transform().position().x, pieces[i]->m_StartPosition.x, 1e-5) << i;
  }
  // Eight landings complete the turn and put the count of parts back to 0 for the next cut.
  EXPECT_EQ(controller.m_CountPart, 0) << "all eight landings ran the next turn";
  EXPECT_EQ(controller.m_CountVegetables, 1);
}

TEST_F(SlicingTest, TheCounterCountsThePiecesOfThisLoadOnly) {
  // The counter is static and outlives a scene, so a leftover value is planted before Open().
  // Counting on from it would give 21 + 8 = 29 instead of 8.
  SlicingPart::Counter() = 21;
  Open();
  EXPECT_EQ(SlicingPart::Counter(), kPieces);
}

TEST_F(SlicingTest, ATapBeforeAReleaseDoesNothing) {
  Open();
  // No vegetable has been released this soon after Open(). The tap must leave the collider on and
  // the vegetable at y = 3, where the constructor put it.
  vegetables.at(0)->on_pointer_down();
  Run(0.5);
  EXPECT_TRUE(vegetables.at(0)->m_Collider->enabled());
  EXPECT_NEAR(vegetables.at(0)->transform().position().y, 3, 1e-5);
  EXPECT_FALSE(Playing("FlightOfVegetables", KWO::StreamGroup::FX));
}

TEST_F(SlicingTest, AKnifeOfTypeZeroHandsOverToTheSlicingController) {
  engine::SceneObject& knifeObject = Child("Knife", {4, 3, 0});
  knifeObject.add_component<sk::SkeletonAnimation>().skeleton_data =
      SkeletonWith({{"Idle_Start", 1}, {"Prepare", 0.5F}, {"SMASH", 0.4F}});
  auto& knife = knifeObject.add_component<Cooking::KnifeScript>();
  // The knife is given no type, so its default value is the one tested.
  knife.m_TargetPosition = controller.m_KnifePostition;
  Open();
  // No vegetable is tapped in this test, so the current one, which the cut shrinks, is set by
  // hand.
  controller.m_CurrentVegetable = vegetables.at(2)->ref_as<VegetableScript>();
  knife.Action();
  // 0.55 s just passes the 0.5 s "Prepare". The further 0.35 s makes 0.9 s, as long as "Prepare"
  // and "SMASH" together, and by then the vegetable must have shrunk to nothing.
  Run(0.55);
  EXPECT_EQ(TrackAnimation(father, 1), "CutWithKnife") << "the slicing controller cuts";
  Run(0.35);
  EXPECT_NEAR(vegetables.at(2)->transform().local_scale().x, 0, 1e-5);
}

using SlicingAloneTest = SideSceneTest;

TEST_F(SlicingAloneTest, WithoutVegetablesListeningNothingIsCounted) {
  Clip("br-qz-121", 1);
  auto& alone = Child("Controller").add_component<SlicingVegetablesController>();
  Open();
  // Waits until 0.5 s after the opening line ends, so a count made at its end would be seen.
  // Asking for the length keeps the wait right whatever the clip lasts.
  Run(Length("br-qz-121") + 0.5);
  EXPECT_EQ(alone.m_CountVegetables, 0);
}

TEST_F(SlicingTest, QuickTapsTakeOneVegetableAndTheFingerNeverPointsDuringACut) {
  Open();
  ASSERT_TRUE(RunUntil([this] { return vegetables.at(0)->isActive; }));
  Run(0.05);
  ASSERT_TRUE(FingerShown());
  // Both taps fall in the same frame, with no Run() between them. The first must end the release
  // at once, or two vegetables would be cut in one turn; it also leaves the finger 4 of its 5
  // targets.
  vegetables.at(0)->on_pointer_down();
  vegetables.at(1)->on_pointer_down();
  EXPECT_FALSE(FingerShown());
  EXPECT_TRUE(vegetables.at(1)->m_Collider->enabled()) << "the second tap came after the release ended";
  EXPECT_EQ(controller.fingerController->_listTargets.size(), 4U);
  // Arrival at 0.8 s; the next release at about 4 s; the second vegetable is
  // tapped at 4.5 s, before the first one's 5 s hint (5.8 s) is due.
  Run(4.5);
  ASSERT_TRUE(vegetables.at(1)->isActive);
  vegetables.at(1)->on_pointer_down();
  // Sixty frames cover 4.5 s to 7.5 s after the first tap, and with them the 5.8 s at which the
  // first vegetable's hint would fall. Checking every frame catches a finger that shows only
  // briefly.
  for (int frame = 0; frame < 60; ++frame) {
    Run(0.05);
    EXPECT_FALSE(FingerShown()) << "frame " << frame;
  }
  // The second vegetable's own hint comes 5 s after its arrival (5.3 s).
  Run(3);
  // The clock stands at 7.5 + 3 = 10.5 s, just past the second hint, due at 5.3 + 5 = 10.3 s.
  EXPECT_TRUE(FingerShown());
}

}  // namespace
