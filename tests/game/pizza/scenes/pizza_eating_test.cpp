/*
 * Plays the pizza-eating cutscene in 0.1 s frames and checks what it shows, says and requests. The
 * fixture builds the scene around an inactive host object; Play() activates the host, which starts
 * the cutscene and the clock behind Elapsed(). A test then steps to one moment and looks at it, or
 * calls Watch(), which records stages and bites frame by frame until the map is requested. Changes
 * to the wiring, such as a shortened mask list, belong before Play(). Clip lengths and authored
 * times decide when things happen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator/animator_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/pizza_eating_cut_scene.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "scene_fixture.hpp"

namespace pizza_testing {
namespace {

// Above 1 the speed is 1 / lift, so a stretch of 1 s lasts as long as the lift: 2 s give 0.5. From
// 1 down to 0 the lift comes back as it is, so 0 gives 0 without a division.
TEST(CheeseSpeed, ALongLiftSlowsTheStretchAndAShortOneKeepsItsOwnValue) {
  const std::pair<float, float> cases[] = {{2.0F, 0.5F}, {1.5F, 1 / 1.5F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}};
  for (const auto& [lift, speed] : cases) EXPECT_FLOAT_EQ(PizzaEatingCutScene::CheeseSpeed(lift), speed) << lift;
}

// The cutscene as authored: camera keys 0..5 at x = 0, 10, …, 50; five
// stages of one marker object each; the cheese on a test controller (its
// stretch lasts 1 s at speed 1); slices with their masks.
class PizzaEatingTest : public PizzaSceneTest {
 protected:
  PizzaEatingTest() {
    for (const auto& [line, seconds] :
         {std::pair{"pizza-qz-9", 3.0}, {"pizza-qz-10", 2.8}, {"pizza-qz-13", 3.0}, {"grillMeat", 2.5}}) {
      AddClip(line, seconds);
    }
    for (const char* line : {"uv-qz-4", "uv-qz-5", "uv-qz-11", "uv-qz-15", "uv-qz-20", "uv-qz-37", "uv-vh-5", "uv-vh-9",
                             "uv-vh-19"}) {
      AddClip(line, 1.4);
    }
    // NewBiteSounds() recognises these clips by the start of their names.
    for (int n = 1; n <= 5; ++n) AddClip("eating" + std::to_string(n), 0.7);
    // Has to be stored before Play(), since the served pizza is chosen as the scene starts.
    PrefsHelper::SetPizzaIDToCook(3);

    // Keeps the scene asleep while its fields are filled; Play() wakes it.
    host_.set_active(false);
    scene_ = &host_.add_component<PizzaEatingCutScene>();
    scene_->_db = menu_;
    for (const char* name : {"Whole", "Cut"}) {
      scene_->_listPizzasSprites.push_back(
          engine_.create_object(name).add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>());
    }
    engine::SceneObject& camera = engine_.create_object("Main Camera");
    camera.add_component<engine::Camera>().main = true;
    auto& moves = camera.add_component<KWO::CameraMoveController>();
    for (int key = 0; key < 6; ++key) {
      // Keys lie 10 apart in x, so CameraX() tells which one is in use: about 10 is key 1, 50 is
      // key 5.
      const float x = 10.0F * static_cast<float>(key);
      moves._listMoveDatas.push_back({{x, 0, -10}, {x + 1, 0, -10}, 5, 5});
    }
    scene_->_cameraMove = moves.ref_as<KWO::CameraMoveController>();
    auto& stages = engine_.create_object("Stages").add_component<Zemblo::StagesForGameobjects>();
    for (int stage = 0; stage < 5; ++stage) {
      // One object per stage in the same order, so Stage() can read the stage from the index of
      // the active marker.
      markers_.push_back(&engine_.create_object("Stage" + std::to_string(stage)));
      stages.ListStages.push_back({{markers_.back()->ref()}});
    }
    scene_->_stages = stages.ref_as<Zemblo::StagesForGameobjects>();
    scene_->_trowel = engine_.create_object("Trowel").transform().ref_as<engine::Transform>();
    scene_->_pointTrowelEndMove = engine_.create_object("TrowelEnd").transform().ref_as<engine::Transform>();
    scene_->_pointTrowelEndMove->set_position({1, -1, 0});
    scene_->_timeMove = 1;
    auto& cheese = engine_.create_object("Cheese").add_component<engine::Animator>();
    cheese.controller = engine_.resources().load<engine::AnimatorController>("Pizza/TestCheese");
    scene_->_animatorCheese = cheese.ref_as<engine::Animator>();
    scene_->_tPizzaPiece = engine_.create_object("Piece").transform().ref_as<engine::Transform>();
    scene_->_timePizzaPieceUp = 1.5F;
    scene_->_distancePizzaPieceUp = 1.2F;
    scene_->_mom = Character("Mother").ref_as<engine::skeleton::SkeletonAnimation>();
    scene_->_tobb = tobbin_.ref_as<engine::skeleton::SkeletonAnimation>();
    scene_->_gubbo = gubbo_.ref_as<engine::skeleton::SkeletonAnimation>();
    Seat("Tobbin", scene_->_handTobbin, scene_->_pizzaTobbin, scene_->_listTobbinPizzaMasks, {-3, 0, 0});
    Seat("Gubbo", scene_->_handGubbo, scene_->_pizzaGubbo, scene_->_listGubboPizzaMasks, {3, 0, 0});
  }
  // A hand at `at` + (1, 1) and a slice at `at` (order 20) with its three bite masks.
  void Seat(const std::string& who, engine::Ref<engine::Transform>& hand, engine::Ref<engine::Transform>& slice,
            std::vector<engine::Ref<engine::SceneObject>>& masks, engine::Vector3 at) {
    hand = engine_.create_object(who + "Hand").transform().ref_as<engine::Transform>();
    hand->set_position(at + engine::Vector3{1, 1, 0});
    engine::SceneObject& piece = engine_.create_object(who + "Slice");
    piece.transform().set_position(at);
    piece.add_component<engine::SpriteRenderer>().sorting_order = 20;
    slice = piece.transform().ref_as<engine::Transform>();
    for (int bite = 0; bite < 3; ++bite) {
      engine::SceneObject& mask = engine_.create_object(who + "Bite" + std::to_string(bite), &piece.transform());
      auto& shape = mask.add_component<engine::SpriteMask>();
      shape.is_custom_range_active = true;
      // Only the first mask is authored for the slice's order of 20. The scene has to raise its
      // front to 125 when the slice goes into the hand, as a mask with a custom range acts only on
      // orders inside it.
      shape.front_sorting_order = bite == 0 ? 20 : 125;
      shape.back_sorting_order = 19;
      // Off until bitten: a mask that is switched on is what Watch() records as a bite.
      mask.set_active(false);
      masks.push_back(mask.ref());
    }
  }
  void Play() {
    host_.set_active(true);
    start_ = Now();
  }
  double Elapsed() const { return Now() - start_; }
  // Takes the first active marker; -1 means that no stage is shown.
  int Stage() const {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
      if (markers_[i]->active_self()) return static_cast<int>(i);
    }
    return -1;
  }
  float CameraX() const { return engine::Camera::main_camera()->transform().position().x; }
  static bool Voice(const std::string& line) {
    return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE);
  }
  static bool AnyVoice(const std::vector<std::string>& lines) { return std::ranges::any_of(lines, Voice); }
  // Eating clips that started since the last call.
  int NewBiteSounds() {
    // heard_ keeps the sounds counted so far, so a clip of 0.7 s that plays through several calls
    // counts once.
    int started = 0;
    for (const auto& sound : KWO::AudioController::GetGroup(KWO::StreamGroup::FX).GetAllPlaying()) {
      if (!sound.Clip() || !sound.Clip()->name().starts_with("eating")) continue;
      if (std::ranges::find(heard_, sound) != heard_.end()) continue;
      heard_.push_back(sound);
      ++started;
    }
    return started;
  }

  // What happened, frame by frame, until the map is asked for or `seconds` pass.
  struct Run {
    std::vector<int> stages;
    std::vector<std::string> bites;  // "Tobbin 0 sounding", "Gubbo 2 silent", … in order
    double map_requested = -1;
    std::string gubbo_when_requested;
  };
  Run Watch(double seconds) {
    Run run;
    // Six flags, one per child and bite: Gubbo's bite 2 is 1 × 3 + 2 = 5. The element type is char
    // because an element of vector<bool> could not be bound to the auto& below.
    std::vector<char> shown(6, 0);
    while (Elapsed() < seconds && run.map_requested < 0) {
      Step();
      // Adds a stage only when it changes; the first frame records the one already running.
      if (run.stages.empty() || run.stages.back() != Stage()) run.stages.push_back(Stage());
      // Called in each frame, bite or not, so that a bite is matched only with sounds that began
      // in its own frame.
      const int sounds = NewBiteSounds();
      for (int child = 0; child < 2; ++child) {
        const auto& masks = child == 0 ? scene_->_listTobbinPizzaMasks : scene_->_listGubboPizzaMasks;
        for (std::size_t bite = 0; bite < masks.size(); ++bite) {
          auto& seen = shown[static_cast<std::size_t>(child) * 3 + bite];
          if (seen || !masks[bite]->active_self()) continue;
          seen = true;
          run.bites.push_back(std::string(child == 0 ? "Tobbin " : "Gubbo ") + std::to_string(bite) +
                              (sounds > 0 ? " sounding" : " silent"));
        }
      }
      if (RequestedScene() == "Map") {
        run.map_requested = Elapsed();
        run.gubbo_when_requested = Playing(gubbo_);
      }
    }
    return run;
  }

  std::shared_ptr<PizzasDatabase> menu_ = TestMenu();
  engine::SceneObject& host_ = engine_.create_object("Director");
  engine::skeleton::SkeletonAnimation& tobbin_ = Character("Tobbin");
  engine::skeleton::SkeletonAnimation& gubbo_ = Character("Gubbo");
  PizzaEatingCutScene* scene_ = nullptr;
  std::vector<engine::SceneObject*> markers_;
  std::vector<KWO::AudioController::PlayingSound> heard_;
  double start_ = 0;
};

TEST_F(PizzaEatingTest, ThePizzaToCookIsTheOneServed) {
  Play();
  // No frame has passed yet: sprites, stage and camera are set during the activation itself.
  for (const auto& renderer : scene_->_listPizzasSprites) EXPECT_EQ(renderer->sprite, menu_->FindPizza(3).menuIcon2);
  EXPECT_EQ(Stage(), 0);
  EXPECT_FLOAT_EQ(CameraX(), 0.0F);
}

TEST_F(PizzaEatingTest, TheCutsceneServesReactsAndEatsThenTheMapReturns) {
  Play();
  Step(4);
  EXPECT_TRUE(KWO::AudioController::IsSoundPlaying("grillMeat", KWO::StreamGroup::FX));
  EXPECT_TRUE(AnyVoice(scene_->arrMomStartSay));  // the line starts with the first glide
  EXPECT_EQ(Playing(*scene_->_mom), "boltaet_Pupil");
  EXPECT_NEAR(CameraX(), 10.0F, 0.1F);
  const double glide_started = Elapsed();
  // The limit of 50 frames is 5 s, beyond the 3 s expected, so a scene that hangs fails below
  // instead of looping forever.
  for (int i = 0; i < 50 && Stage() == 0; ++i) Step();
  EXPECT_NEAR(Elapsed() - glide_started, 3.0, 2 * kDt + 1e-6);  // the glide alone sets the wait
  EXPECT_EQ(Stage(), 1);
  EXPECT_NEAR(CameraX(), 50.0F, 1e-3F);  // the trowel's close-up
  EXPECT_TRUE(scene_->_animatorCheese->current_state_info().is_name("Idle"));
  for (int i = 0; i < 20 && scene_->_trowel->position().x != 1.0F; ++i) Step();
  Step(2);
  // A lift of 1.5 s stretches the cheese at 1 / 1.5: over the lift's time.
  EXPECT_TRUE(scene_->_animatorCheese->current_state_info().is_name("Cheese"));
  EXPECT_NEAR(scene_->_animatorCheese->current_state_info().length, 1.5F, 1e-4F);

  const Run run = Watch(40);
  // Starts with 1, because stage 0 ended before Watch() was called.
  EXPECT_EQ(run.stages, (std::vector<int>{1, 2, 3, 4}));
  // Both children eat at the same time, so their bites interleave: Gubbo's first falls between
  // Tobbin's second and third. Each child's own bites still come in order.
  EXPECT_EQ(run.bites, (std::vector<std::string>{"Tobbin 0 sounding", "Tobbin 1 sounding", "Gubbo 0 silent",
                                                 "Tobbin 2 silent", "Gubbo 1 silent", "Gubbo 2 sounding"}));
  ASSERT_GT(run.map_requested, 0);
  EXPECT_EQ(run.gubbo_when_requested, "sit_fin_pizza");
  EXPECT_NEAR(scene_->_trowel->position().x, 1.0F, 1e-3F);
  EXPECT_NEAR(scene_->_tPizzaPiece->local_position().y, 1.2F, 1e-3F);
  EXPECT_FALSE(scene_->_pizzaTobbin->object().active_self());
  EXPECT_FALSE(scene_->_pizzaGubbo->object().active_self());
  for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

TEST_F(PizzaEatingTest, ATakenSliceMovesIntoTheHandAboveEverything) {
  Play();
  engine::Transform& slice = *scene_->_pizzaTobbin;
  // The slice starts without a parent; getting one is the sign that it was taken. The limit is 400
  // frames, 40 s.
  for (int i = 0; i < 400 && slice.parent() == nullptr; ++i) Step();
  ASSERT_EQ(slice.parent(), scene_->_handTobbin.get());
  EXPECT_EQ(slice.object().get_component<engine::SpriteRenderer>()->sorting_order, 125);
  EXPECT_EQ(slice.child(0).object().get_component<engine::SpriteMask>()->front_sorting_order, 125);
  // 0.2 s later the slice has gone 0.4 of the one unit on each axis: x = -3 + 0.4 = -2.6 and y = 0
  // + 0.4 = 0.4.
  Step(2);
  // 40 % of the way from (-3, 0) to the hand at (-2, 1), at 0.8 of its scale.
  EXPECT_NEAR(slice.position().x, -2.6F, 1e-3F);
  EXPECT_NEAR(slice.position().y, 0.4F, 1e-3F);
  EXPECT_NEAR(slice.local_scale().x, 0.8F, 1e-3F);
}

struct MaskCase {
  const char* child;
  const char* error;
  bool map_comes;
};

class MaskListTest : public PizzaEatingTest, public ::testing::WithParamInterface<MaskCase> {};

// The mascot's routine is the one the scene waits for: without its bites the
// map never comes; without the second child's it still does.
TEST_P(MaskListTest, AMaskListOfAnotherSizeStopsThatChildsEating) {
  const MaskCase& c = GetParam();
  auto& masks = std::string(c.child) == "Gubbo" ? scene_->_listGubboPizzaMasks : scene_->_listTobbinPizzaMasks;
  // Leaves two masks where three are expected; done before Play() so that the running scene finds
  // only the short list.
  masks.pop_back();
  Play();
  // In the Gubbo case this runs the full 40 s and map_requested stays -1, which is not above 0.
  const Run run = Watch(40);
  EXPECT_EQ(run.map_requested > 0, c.map_comes);
  // One error only: the other child, with its full list, adds none.
  ASSERT_EQ(log_.count(engine::LogLevel::Error), 1U);
  bool logged = false;
  for (const auto& record : log_.records()) logged = logged || record.message == c.error;
  EXPECT_TRUE(logged);
  // The child must not begin with the masks it has: the two left stay off.
  for (const auto& mask : masks) EXPECT_FALSE(mask->active_self());
}

INSTANTIATE_TEST_SUITE_P(EachChild, MaskListTest,
                         ::testing::Values(MaskCase{"Gubbo", "_listGubboPizzaMasks.Count != 3", false},
                                           MaskCase{"Tobbin", "_listTobbinPizzaMasks.Count != 3", true}));

}  // namespace
}  // namespace pizza_testing
