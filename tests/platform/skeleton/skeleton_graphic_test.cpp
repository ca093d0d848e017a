/*
 * Tests a skeleton drawn as a UI element: its pose is advanced by the skeleton pass, and its mesh
 * is rebuilt in canvas units and drawn by the canvas. The fixture sets the data and the initial
 * animation but does not initialise the graphic; the first stepped frame does that. Checks of the
 * pose, the state or the mesh therefore come after at least one step.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/log/log_capture.hpp"
#include "engine/render/texture.hpp"
#include "platform/engine/ui/ui_fixture.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_graphic.hpp"

namespace engine::skeleton {
namespace {

// Ignores both the path and the type and hands back the one sprite, so it suits just data whose
// assets are all sprites.
struct OneSprite : AssetResolver {
  std::shared_ptr<Sprite> sprite = Sprite::create(Texture::create(100, 50, "px"), {0, 0, 100, 50});  // 1 × 0.5 units
  std::shared_ptr<Asset> resolve(std::string_view, std::type_index) override { return sprite; }
};

// Bone "arm" at (1, 0) on the root; "turn" rotates it from 0 to 90 over 1 s.
constexpr const char* kSkeleton = R"({"name": "pointer",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [{"name": "base", "bone": "root", "attachment": "px"},
            {"name": "arm", "bone": "arm", "attachment": "px", "color": [1, 0.5, 1, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "base", "name": "px", "sprite": "px"},
                                               {"slot": "arm", "name": "px", "sprite": "px"}]}],
  "animations": [{"name": "turn", "bones": [{"bone": "arm", "rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]}]})";

// The canvas and the graphic are references to objects owned by the UI fixture, so ui must be
// declared before them.
struct SkeletonGraphicTest : ::testing::Test {
  LogCapture log;
  ui::testing::UiFixture ui;
  OneSprite resolver;
  ui::Canvas& canvas = ui.canvas("Canvas");
  SkeletonGraphic& graphic = ui.make("Finger", &canvas.transform(), {0, 0, 100, 100}).object().add_component<SkeletonGraphic>();

  SkeletonGraphicTest() {
    ui.engine.step();  // boot frame, dt 0
    ui.backend->set_recording(true);
    graphic.skeleton_data = SkeletonData::parse(kSkeleton, resolver);
    graphic.initial_animation = "turn";
    graphic.set_color({1, 1, 1, 0.5f});
  }
};

TEST_F(SkeletonGraphicTest, TheSkeletonPassPosesItAndItsQuadsAreInCanvasUnitsAroundThePivot) {
  ui.engine.step_frames(2, 0.25);  // the pass initialises it and advances "turn" to 45°
  ASSERT_TRUE(graphic.valid());
  EXPECT_NEAR(graphic.skeleton()->find_bone("arm")->rotation, 45, 1e-3);
  // Brings the total to 1 s, the last key, where the arm stands at 90 degrees.
  ui.engine.step_frames(2, 0.25);
  const ui::UiMesh& mesh = graphic.mesh();
  ASSERT_EQ(mesh.submeshes.size(), 2u);  // slot order: base, then arm
  EXPECT_EQ(mesh.submeshes[0].texture, resolver.sprite->texture().get());
  // base: 100 × 50 canvas units centred on the pivot; arm: turned 90° about (100, 0).
  const Vector2 base[] = {{-50, -25}, {50, -25}, {50, 25}, {-50, 25}};
  // Worked for the first corner: (-50, -25) turned by 90 degrees is (25, -50), and the bone's
  // offset of 100 makes it (125, -50).
  const Vector2 arm[] = {{125, -50}, {125, 50}, {75, 50}, {75, -50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(mesh.submeshes[0].vertices[i].position.x, base[i].x, 1e-3) << i;
    EXPECT_NEAR(mesh.submeshes[0].vertices[i].position.y, base[i].y, 1e-3) << i;
    EXPECT_NEAR(mesh.submeshes[1].vertices[i].position.x, arm[i].x, 1e-3) << i;
    EXPECT_NEAR(mesh.submeshes[1].vertices[i].position.y, arm[i].y, 1e-3) << i;
  }
  // slot colour × graphic colour
  const Color colour = mesh.submeshes[1].vertices[0].color;
  // Green comes from the slot, 0.5 × 1, and alpha from the graphic, 1 × 0.5.
  EXPECT_NEAR(colour.g, 0.5f, 0.01f);
  EXPECT_NEAR(colour.a, 0.5f, 0.01f);
  EXPECT_TRUE(log.records().empty());
}

TEST_F(SkeletonGraphicTest, DrawsInItsCanvasAndFollowsTheAnimationEveryFrame) {
  ui.engine.step(0.25);
  int vertices = 0;
  for (const auto& draw : ui.backend->log().draws) {
    // Counts textured canvas draws alone: two quads of four vertices give 8. The std::string makes
    // the comparison go by content.
    if (draw.kind == std::string("canvas") && draw.texture != render::kNoTexture) vertices += draw.vertex_count;
  }
  EXPECT_EQ(vertices, 8);
  const float before = graphic.mesh().submeshes[1].vertices[0].position.x;
  // The mesh must be rebuilt because the pose moved, although no property of the graphic was set
  // in between.
  const std::size_t rebuilds = graphic.rebuild_count();
  ui.engine.step(0.25);
  EXPECT_GT(graphic.rebuild_count(), rebuilds);
  EXPECT_NE(graphic.mesh().submeshes[1].vertices[0].position.x, before);
}

TEST_F(SkeletonGraphicTest, RunsInTheSkeletonPassInCreationOrderWithTheWorldSkeletons) {
  auto& world = ui.engine.create_object("World").add_component<SkeletonAnimation>();
  world.skeleton_data = graphic.skeleton_data;
  std::vector<std::string> order;
  // The first step initialises both skeletons; their states are used right after it.
  ui.engine.step(0.1);
  graphic.state()->complete += [&](TrackEntry&) { order.push_back("ui"); };
  world.state()->set_animation(0, "turn", false);
  world.state()->complete += [&](TrackEntry&) { order.push_back("world"); };
  graphic.set_enabled(false);
  // Four frames of 0.25 s cover the 1 s of "turn", so an enabled skeleton completes once.
  ui.engine.step_frames(4, 0.25);
  EXPECT_EQ(order, std::vector<std::string>{"world"});  // a disabled UI skeleton is not stepped
  graphic.set_enabled(true);
  order.clear();
  // Both animations restart together and complete in the same frame, so the order heard is the
  // order of stepping. The graphic was created first and stays first after being disabled and
  // enabled again.
  graphic.state()->set_animation(0, "turn", false);
  world.state()->set_animation(0, "turn", false);
  ui.engine.step_frames(4, 0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"ui", "world"}));
}

}  // namespace
}  // namespace engine::skeleton
