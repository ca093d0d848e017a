#include <gtest/gtest.h>

#include <optional>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/resources/resources.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/cutter/sliceable.hpp"
#include "engine/cutter/sprite_cutter.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kitchen_tools/butter_landing.hpp"
#include "game/classic/kitchen_tools/butter_slicer.hpp"
#include "game/classic/kitchen_tools/collider_enter_pan.hpp"
#include "game/classic/kitchen_tools/knife_controller.hpp"

namespace classic_testing {
namespace {

using classic::ButterSlicer;
using classic::ButterSlicingRules;

// A scene controller that slices by the given rules and counts the pieces
// landing on objects of its tag.
class SlicingScene : public engine::Script {
 public:
  const ButterSlicingRules* rules = &classic::kSpongeCakeSlicing;
  std::string_view landing_tag = classic::kBowlTag;
  engine::Ref<engine::Animator> butter;
  float step = 0.185F;
  std::optional<ButterSlicer> slicer;
  int EnterCollider = 0;
  int afters = 0;

  void awake() override {
    slicer.emplace(*rules, engine::Vector3{});
    classic::CountLandingsOn(landing_tag, *this, EnterCollider);
  }
  void update() override {
    slicer->Slicer(*this, butter, step, [this] { ++afters; });
  }
};

struct SlicingCase {
  const char* label;
  const ButterSlicingRules* rules;
  float step;
  const char* landing_tag;
};

const SlicingCase kScenes[] = {
    {"SpongeCake", &classic::kSpongeCakeSlicing, 0.185F, "miska"},
    {"Eclair", &classic::kEclairSlicing, 0.12F, "pan"},
};

// A 2 x 0.5 block of butter on a board over a wide bowl (or pan) named as the
// rules' catcher, a knife with its three poses, and the scene controller.
class ButterSlicerTest : public ClassicTest, public ::testing::WithParamInterface<SlicingCase> {
 protected:
  static constexpr engine::Vector3 kLowerCut{-0.5F, -0.3F, 0};

  void SetUp() override {
    const SlicingCase& scene = GetParam();
    auto& kitchen = engine_.create_object("Kitchen");
    auto& catcher = engine_.create_object(scene.rules->catcher, &kitchen.transform());
    catcher.set_tag(scene.landing_tag);
    catcher.transform().set_position({0, -2.5F, 0});
    catcher.add_component<engine::Body2D>().body_type = engine::BodyType2D::Static;
    catcher.add_component<engine::BoxCollider2D>().size = {8, 0.5F};

    auto& board = engine_.create_object("butter");
    auto& animator = board.add_component<engine::Animator>();
    animator.controller = engine_.resources().load<engine::AnimatorController>("Classic/Controllers/Butter");
    block_ = &engine_.create_object("масло", &board.transform());
    block_->set_tag(ButterSlicer::kButterTag);
    auto texture = engine::Texture::create(200, 50);
    block_->add_component<engine::SpriteRenderer>().sprite = engine::Sprite::create(texture, {0, 0, 200, 50});
    block_->add_component<engine::Body2D>().body_type = engine::BodyType2D::Kinematic;
    block_->add_component<engine::Sliceable>();

    auto& knife = engine_.create_object("knife");
    knife.set_active(false);
    knife_ = &knife.add_component<KnifeController>();
    knife_->BasePosition = Pose("base", {3, 3, 0});
    knife_->ReadyToSlicePosition = Pose("ready", {0, 1, 0});
    knife_->EndSlicePosition = Pose("end", {0, -1, 0});
    knife.set_active(true);
    cut_point_ = Pose("cut point", kLowerCut);

    auto& host = engine_.create_object("controller");
    host.set_active(false);
    scene_ = &host.add_component<SlicingScene>();
    scene_->rules = scene.rules;
    scene_->landing_tag = scene.landing_tag;
    scene_->butter = animator.ref_as<engine::Animator>();
    scene_->step = scene.step;
    host.set_active(true);
    Step();
  }

  engine::Ref<engine::Transform> Pose(const char* name, engine::Vector3 at) {
    auto& pose = engine_.create_object(name);
    pose.transform().set_position(at);
    return pose.transform().ref_as<engine::Transform>();
  }
  ButterSlicer& Slicer() { return *scene_->slicer; }
  std::size_t Butter() const { return engine_.find_all_with_tag(ButterSlicer::kButterTag).size(); }
  void Press() {
    input_.press({400, 300});
    Step();
  }
  void Release() {
    input_.release({400, 300});
    Step();
  }
  void CutOnce() {
    Press();
    Release();
  }
  float KnifeFrom(const engine::Ref<engine::Transform>& pose) const {
    return (knife_->transform().position() - pose->position()).magnitude();
  }

  engine::SceneObject* block_ = nullptr;
  KnifeController* knife_ = nullptr;
  SlicingScene* scene_ = nullptr;
  engine::Ref<engine::Transform> cut_point_;
};

// Wherever the child presses, a press waits for its release, which cuts the
// diagonal down to the next cut's end and moves that end by the scene's step.
TEST_P(ButterSlicerTest, EachPressAndReleaseCutsOneStepFurther) {
  Slicer().Begin(*cut_point_);
  Step(40);
  EXPECT_NEAR(KnifeFrom(knife_->ReadyToSlicePosition), 0, 1e-3) << "the knife waits over the butter";

  Release();
  EXPECT_EQ(Butter(), 1U) << "a release without a press cuts nothing";
  input_.press({100, 100});
  Step(5);
  EXPECT_TRUE(Slicer().IsPressed);
  EXPECT_EQ(Slicer().pressmouse, kLowerCut + ButterSlicer::kPressOffset);
  EXPECT_EQ(Butter(), 1U) << "holding does not cut";
  Release();
  EXPECT_EQ(Butter(), 2U);
  EXPECT_FALSE(Slicer().IsPressed);
  EXPECT_NEAR(Slicer()._storedMousePosition.x, kLowerCut.x + GetParam().step, 1e-5);
  Step(28);
  EXPECT_NEAR(KnifeFrom(knife_->EndSlicePosition), 0, 0.05) << "the knife goes through the butter";
  Step(36);
  EXPECT_NEAR(KnifeFrom(knife_->ReadyToSlicePosition), 0, 1e-3);
}

// The sponge cake takes a press from a held button, the eclair only from a
// button that goes down while slicing is live.
TEST_P(ButterSlicerTest, AButtonHeldBeforeSlicingPressesOnlyInTheSpongeCake) {
  input_.press({400, 300});
  Step();
  Slicer().Begin(*cut_point_);
  Step(3);
  Release();
  const bool takes_held = GetParam().rules->press_while_held;
  EXPECT_EQ(Butter(), takes_held ? 2U : 1U);
}

// The sixth piece ends slicing in the frame of its cut: the pieces go under
// the catcher's parent as falling butter, the butter animation plays and the
// knife rests after it; every piece lands in the bowl or pan and is counted.
TEST_P(ButterSlicerTest, TheSixthPieceDropsThemAllAndTheyLandCounted) {
  Slicer().Begin(*cut_point_);
  for (int cut = 1; cut <= 4; ++cut) CutOnce();
  EXPECT_EQ(Butter(), 5U);
  EXPECT_TRUE(Slicer().IsSlicer);
  CutOnce();
  EXPECT_FALSE(Slicer().IsSlicer);
  EXPECT_EQ(Butter(), 0U);
  const auto falling = engine_.find_all_with_tag(ButterSlicer::kFallingTag);
  ASSERT_EQ(falling.size(), ButterSlicer::kPieces);
  for (auto* piece : falling) {
    EXPECT_EQ(piece->transform().parent(), &Find("Kitchen").transform());
    EXPECT_NE(piece->get_component<ColliderEnterPan>(), nullptr);
    EXPECT_EQ(piece->get_component<engine::Body2D>()->body_type, engine::BodyType2D::Dynamic);
  }
  EXPECT_TRUE(scene_->butter->current_state_info().is_name(GetParam().rules->butter_animation));

  CutOnce();
  EXPECT_EQ(engine_.find_all_with_tag(ButterSlicer::kFallingTag).size() + scene_->EnterCollider, 6U)
      << "slicing has ended for good";
  Step(60);
  EXPECT_EQ(scene_->afters, 1);
  Step(40);
  EXPECT_NEAR(KnifeFrom(knife_->BasePosition), 0, 1e-3) << "the knife rests after the butter animation";
  EXPECT_EQ(scene_->EnterCollider, 6);
  EXPECT_TRUE(engine_.find_all_with_tag(ButterSlicer::kFallingTag).empty()) << "landed pieces are gone";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The sponge cake counts the pieces every frame, the eclair only right after a cut.
TEST_P(ButterSlicerTest, PiecesCutElsewhereEndSlicingOnlyWhereCountedEveryFrame) {
  Slicer().Begin(*cut_point_);
  engine::SpriteCutter cutter(engine_);
  for (float x : {-0.8F, -0.5F, -0.2F, 0.1F, 0.4F}) {
    cutter.cut({x, 1}, {x, -1});
    Step();
  }
  Step();
  EXPECT_EQ(Slicer().IsSlicer, !GetParam().rules->count_every_frame);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ButterSlicerTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.label); });

// A counting controller for one catcher tag.
class Catcher : public engine::Script {
 public:
  std::string_view tag;
  int EnterCollider = 0;
  void awake() override { classic::CountLandingsOn(tag, *this, EnterCollider); }
};

// A piece that lands on the pan or the bowl counts for that scene's controller
// and disappears; on anything else it stays and counts nothing.
TEST_F(ClassicTest, AButterPieceCountsOnlyOnThePanOrTheBowl) {
  struct Case {
    const char* floor_tag;
    int pan_count;
    int bowl_count;
    bool piece_stays;
  };
  const Case cases[] = {
      {"pan", 1, 0, false},
      {"miska", 0, 1, false},
      {"Untagged", 0, 0, true},
  };
  const auto counting = [this](std::string_view tag) -> Catcher& {
    auto& controller = engine_.create_object("controller");
    controller.set_active(false);
    auto& catcher = controller.add_component<Catcher>();
    catcher.tag = tag;
    controller.set_active(true);
    return catcher;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor_tag);
    auto& pan_counter = counting(classic::kPanTag);
    auto& bowl_counter = counting(classic::kBowlTag);

    auto& floor = engine_.create_object("floor");
    floor.set_tag(c.floor_tag);
    floor.add_component<engine::Body2D>().body_type = engine::BodyType2D::Static;
    floor.add_component<engine::BoxCollider2D>().size = {4, 0.5F};
    auto& piece = engine_.create_object("piece");
    piece.transform().set_position({0, 1, 0});
    piece.add_component<engine::Body2D>();
    piece.add_component<engine::BoxCollider2D>().size = {0.2F, 0.2F};
    piece.add_component<ColliderEnterPan>();
    const auto alive = piece.ref();
    Step(90);
    EXPECT_EQ(pan_counter.EnterCollider, c.pan_count);
    EXPECT_EQ(bowl_counter.EnterCollider, c.bowl_count);
    EXPECT_EQ(static_cast<bool>(alive), c.piece_stays);
    for (auto* object : {&pan_counter.object(), &bowl_counter.object(), &floor}) engine_.destroy(*object);
    if (alive) engine_.destroy(piece);
    Step();
  }
}

}  // namespace
}  // namespace classic_testing
