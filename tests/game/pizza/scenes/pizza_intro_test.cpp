/*
 * Plays the pizza intro frame by frame and checks when and how it moves from the camera glide to
 * the menu and on to the kitchen. The fixture wires the cast, camera, menu and help finger to a
 * cut scene on an inactive host, switches the host on and steps once. From there the tests step
 * frames and read the results back from the audio controller, the animations, the panel and the
 * scene loader. The expected times are sums of the clip lengths and walk times set in the
 * constructor. One test lets the opening run to its end; the other two pick a pizza partway.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/pizza_intro_cut_scene.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "menu_builder.hpp"
#include "scene_fixture.hpp"

namespace pizza_testing {
namespace {

// The intro as authored: a 1 s glide, the lines at their shipped lengths,
// walks of 2.0 s and 2.5 s, the menu and a help finger over one target.
class PizzaIntroTest : public PizzaSceneTest {
 protected:
  PizzaIntroTest() {
    // The timing checks add these lengths up: 3.4 for the greeting, 2.5 and 2.0 for the children's
    // lines, 3.2 for the invitation. Changing one shifts the expected times in the tests.
    for (const auto& [line, seconds] : {std::pair{"pizza-qz-12", 3.4}, {"pizza-qz-3", 2.5}, {"vh-1", 2.0},
                                        {"pizza-qz-22", 3.2}, {"qz-32", 1.0}, {"ikonka", 0.15}}) {
      AddClip(line, seconds);
    }
    engine::SceneObject& host = engine_.create_object("Director");
    // The host stays inactive until the references are wired, so the cut scene cannot start on
    // half-filled fields.
    host.set_active(false);
    intro_ = &host.add_component<PizzaIntroCutScene>();

    engine::SceneObject& camera = engine_.create_object("Main Camera");
    camera.transform().set_position({-6, 0, -10});
    auto& lens = camera.add_component<engine::Camera>();
    lens.main = true;
    auto& moves = camera.add_component<KWO::CameraMoveController>();
    moves._listMoveDatas = {{{-6, 0, -10}, {0, 0, -10}, 5.5F, 5}};
    intro_->_cameraController = moves.ref_as<KWO::CameraMoveController>();

    intro_->_mom = mom_.ref_as<engine::skeleton::SkeletonAnimation>();
    intro_->_tobbin = tobbin_.ref_as<engine::skeleton::SkeletonAnimation>();
    intro_->_gubbo = gubbo_.ref_as<engine::skeleton::SkeletonAnimation>();
    tobbin_.transform().set_position({-11, -4, 0});
    gubbo_.transform().set_position({-12, -4, 0});
    intro_->_positionTobbinIn = engine_.create_object("TobbinIn").transform().ref_as<engine::Transform>();
    intro_->_positionTobbinIn->set_position({-2, -4, 0});
    intro_->_positionGubboIn = engine_.create_object("GubboIn").transform().ref_as<engine::Transform>();
    intro_->_positionGubboIn->set_position({0, -4, 0});
    intro_->_timeTobbinIn = 2.0F;
    // The longer walk sets the pace: these 2.5 s, not Tobbin's 2.0 s, are part of the 2.7 s
    // expected between the door closing and the next line.
    intro_->_timeGubboIn = 2.5F;
    intro_->_door = door_.ref();
    intro_->bannerObj = banner_.ref();
    intro_->_panelController = panel_.ref_as<IngridientPanelController>();

    auto& help = engine_.create_object("Help").add_component<KWO::HelpFingerController>();
    help._fingerHelper = engine_.create_object("Finger").ref();
    help._listTargets = {door_.transform().ref_as<engine::Transform>()};
    help._showTimeOnEach = 2;
    help._cooldownBetweenTargets = 1;
    help_ = &help;
    intro_->_helpFinger = help.ref_as<KWO::HelpFingerController>();
    intro_->_sceneNext = KWO::Scenes::PizzaCooking;

    host.set_active(true);
    // Taken before the first frame, so Elapsed() counts that frame as well.
    start_ = Now();
    Step();  // the first frame: the menu hides, the opening starts
  }
  double Elapsed() const { return Now() - start_; }
  // Steps until the condition holds; the seconds since the first frame.
  template <class Condition>
  double When(Condition condition, int frames = 200) {
    // The condition is tested before each step, so one that already holds costs no frame. If it
    // never holds, the loop gives up after the given frames and the late time makes the caller's
    // EXPECT_NEAR fail instead of hanging.
    for (int i = 0; i < frames && !condition(); ++i) Step();
    return Elapsed();
  }
  // Static, so that the captureless lambdas passed to When() can call it.
  static bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }

  // Initialised in declaration order before the constructor body runs: the builder must stand
  // before the panel it builds, and the body relies on the characters, door and banner being
  // there.
  MenuBuilder builder_{engine_};
  IngridientPanelController& panel_ = builder_.Build(TestMenu());
  engine::skeleton::SkeletonAnimation& mom_ = Character("Mother");
  engine::skeleton::SkeletonAnimation& tobbin_ = Character("Tobbin");
  engine::skeleton::SkeletonAnimation& gubbo_ = Character("Gubbo");
  engine::SceneObject& door_ = engine_.create_object("Door");
  engine::SceneObject& banner_ = engine_.create_object("Banner");
  PizzaIntroCutScene* intro_ = nullptr;
  KWO::HelpFingerController* help_ = nullptr;
  double start_ = 0;
};

TEST_F(PizzaIntroTest, TheOpeningRunsOnTheLinesLengthsUpToTheMenu) {
  // Changes are seen only at frame ends, so a time may be off by a frame or two; the 1e-6 absorbs
  // rounding in the sum.
  constexpr double kTwoFrames = 2 * kDt + 1e-6;
  EXPECT_NEAR(When([] { return Voice("pizza-qz-12"); }), 1.0, kTwoFrames);
  EXPECT_NEAR(engine::Camera::main_camera()->transform().position().x, 0.0F, 1e-3F);
  EXPECT_EQ(Playing(mom_), "boltaet_Pupil");
  EXPECT_TRUE(door_.active_self());

  EXPECT_NEAR(When([&] { return !door_.active_self(); }), 1.0 + 3.4, kTwoFrames);
  EXPECT_EQ(Playing(mom_), "Idle_1_Pupil");
  EXPECT_EQ(Playing(tobbin_), "beg2");
  EXPECT_EQ(Playing(gubbo_), "beg2");

  // Tobbin arrives after 2 s and settles; Gubbo after 2.5 s plays "Happy" once.
  Step(21);
  EXPECT_EQ(Playing(tobbin_), "Idle_1_Pupil");
  EXPECT_NEAR(tobbin_.transform().position().x, -2.0F, 1e-3F);
  // Now 26 frames, 2.6 s, after the door closed: past Gubbo's 2.5 s walk but short of the 2.7 s at
  // which the next line starts and his animation begins to loop.
  Step(5);
  EXPECT_EQ(Playing(gubbo_), "Happy");
  EXPECT_FALSE(gubbo_.state()->current(0)->loop());

  // The 2.7 s are Gubbo's 2.5 s walk and a further 0.2 s, which puts this line at 7.1 s.
  EXPECT_NEAR(When([] { return Voice("pizza-qz-3"); }), 1.0 + 3.4 + 2.7, kTwoFrames);
  EXPECT_TRUE(gubbo_.state()->current(0)->loop());
  EXPECT_NEAR(When([] { return Voice("vh-1"); }), 1.0 + 3.4 + 2.7 + 2.5, kTwoFrames);
  EXPECT_EQ(Playing(gubbo_), "Idle_1_Pupil");
  EXPECT_EQ(Playing(tobbin_), "Happy");

  // The line before began at 9.6 s and lasts 2.0 s, hence 11.6.
  EXPECT_NEAR(When([&] { return panel_._grid->active_self(); }), 11.6, kTwoFrames);
  EXPECT_FALSE(banner_.active_self());
  EXPECT_TRUE(panel_._fader->active_self());
  EXPECT_EQ(Playing(tobbin_), "Idle_1_Pupil");
  EXPECT_TRUE(help_->IsShow);  // shown at the end of the frame the grid opened in
  EXPECT_TRUE(Voice("pizza-qz-22"));
  EXPECT_EQ(Playing(mom_), "boltaet_Pupil");

  EXPECT_NEAR(When([] { return !Voice("pizza-qz-22"); }), 11.6 + 3.2, kTwoFrames);
  Step();
  EXPECT_EQ(Playing(mom_), "Idle_1_Pupil");
  EXPECT_TRUE(panel_._grid->active_self());
  for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

TEST_F(PizzaIntroTest, TappingAPizzaDuringTheInvitationStopsIt) {
  When([&] { return panel_._grid->active_self(); });
  Step();
  // Without this guard the check that the voice has stopped would also pass if it had never
  // started.
  ASSERT_TRUE(Voice("pizza-qz-22"));
  panel_.SetPizza(door_.transform().ref_as<engine::ui::RectTransform>(), NewSprite(), 7);
  EXPECT_FALSE(Voice("pizza-qz-22"));
  // TestMenu names the sound of pizza id as "qz-" and 25 + id, so id 7 gives "qz-32".
  EXPECT_TRUE(Voice("qz-32"));
}

// The card opened during the greeting stops it (all voices stop), so the
// children walk in; choosing while they walk ends the opening there.
TEST_F(PizzaIntroTest, ChoosingEarlyEndsTheOpeningAndLeavesForTheKitchenAFifthOfASecondLater) {
  // With the constructor's frame this is 1.6 s in: the greeting began at about 1.0 s and would run
  // to about 4.4 s.
  Step(15);
  panel_.SetPizza(nullptr, NewSprite(), 7);
  Step();
  EXPECT_FALSE(door_.active_self());
  // The walk is now about 2.4 s old, still before the 2.7 s at which the next line would begin.
  Step(24);
  const double chosen = Elapsed();
  intro_->PlayerChoosedPizza();
  EXPECT_FALSE(panel_._panelIngridients->active_self());
  EXPECT_FALSE(panel_._fader->active_self());

  // The shown icons stand as world sprites over the interface, half as big
  // again, where the camera puts their anchored positions taken as screen points.
  ASSERT_EQ(panel_._listFlyIngrs.size(), 2U);  // mozzarella and ham
  for (std::size_t i = 0; i < 2; ++i) {
    const engine::SceneObject& fly = *panel_._listFlyIngrs[i];
    EXPECT_EQ(fly.get_component<engine::SpriteRenderer>()->sorting_layer_name(), "interface");
    EXPECT_EQ(fly.get_component<engine::SpriteRenderer>()->sprite, builder_.icons[i]->sprite());
    const engine::Vector3 expected = engine::Camera::main_camera()->screen_to_world({150.0F * static_cast<float>(i), 40, 0});
    EXPECT_NEAR(fly.transform().position().x, expected.x, 1e-3F);
    EXPECT_NEAR(fly.transform().position().y, expected.y, 1e-3F);
    EXPECT_EQ(fly.transform().position().z, 0.0F);
    EXPECT_FLOAT_EQ(fly.transform().local_scale().x, 1.5F);
  }

  // Measured from the choice, not from the start, so the time spent on the greeting and the walk
  // drops out.
  EXPECT_NEAR(When([] { return !RequestedScene().empty(); }) - chosen, 0.2, 2 * kDt + 1e-6);
  EXPECT_EQ(RequestedScene(), "PizzaCooking");
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), 7);
  Step(2);  // past the moment Gubbo's line would have come
  EXPECT_FALSE(Voice("pizza-qz-3"));
  // In the full opening his animation loops once the line starts; a single play here shows that
  // the sequence never got that far.
  EXPECT_FALSE(gubbo_.state()->current(0)->loop());
}

}  // namespace
}  // namespace pizza_testing
