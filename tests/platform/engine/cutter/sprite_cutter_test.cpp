/*
 * Checks that cutting a sprite along a stroke replaces the block with two pieces that keep its
 * look, body settings and place in the hierarchy. The fixture builds one tagged kinematic block,
 * and the tests pass world-space strokes to SpriteCutter and inspect the pieces or count objects
 * by tag. The texture stores its own coordinates as colours, so a piece can be asked which part of
 * the picture it shows at a point. Later tests cover repeated cuts, physics on a piece and an
 * outline that cannot be cut.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/cutter/sliceable.hpp"
#include "engine/cutter/sprite_cutter.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/physics2d/shape_2d.hpp"
#include "engine/render/mesh_piece_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace {

// 100 by 50 texels on a block of 1 by 0.5 units makes 100 texels per unit. Both sizes stay below
// 256, so a coordinate fits in one colour byte.
constexpr int kWidth = 100;
constexpr int kHeight = 50;

// A 1 x 0.5 block of butter at (2, 1) whose texels encode their own x and y.
class SpriteCutterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto texture = Texture::create(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) texture->set_pixel32(x, y, {std::uint8_t(x), std::uint8_t(y), 0, 255});
    }
    // A parent other than the scene root lets the tests see that pieces stay under the same one.
    SceneObject& parent = engine_.create_object("Board");
    butter_ = &engine_.create_object("Butter", &parent.transform());
    butter_->set_tag("bootter");
    butter_->set_layer(3);
    // The sprite is centred here, so the block covers x from 1.5 to 2.5 and y from 0.75 to 1.25.
    // Strokes and sample points below rely on these bounds.
    butter_->transform().set_position({2, 1, 0});
    auto& renderer = butter_->add_component<SpriteRenderer>();
    renderer.sprite = Sprite::create(texture, {0, 0, kWidth, kHeight});
    renderer.color = Color(1, 0.5f, 0.5f, 1);
    renderer.sorting_order = 7;
    auto& body = butter_->add_component<Body2D>();
    body.body_type = BodyType2D::Kinematic;
    body.gravity_scale = 0.25f;
    butter_->add_component<Sliceable>();
  }

  std::size_t butter_count() const { return engine_.find_all_with_tag("bootter").size(); }

  // The texel a piece shows at a world point, and the one the uncut block showed there.
  static Color32 shown_at(const SceneObject& piece, Vector2 world) {
    // Goes from world to the piece's local space, then through the renderer's mapping to uv, and
    // scales that to a texel. The point must lie within the block, or the uv leaves the texture.
    const auto& renderer = *piece.get_component<MeshPieceRenderer>();
    const Vector2 local(piece.transform().inverse_transform_point({world.x, world.y, 0}));
    const Vector2 uv = renderer.mapping.uv_at(local);
    return renderer.texture->get_pixel32(int(uv.x * kWidth), int(uv.y * kHeight));
  }
  static Color32 original_at(Vector2 world) {
    // Subtracts the block's lower left corner and scales by 100 texels per unit; the cast drops
    // the fraction. For x = 2.405 that is 90.5, so texel 90.
    return {std::uint8_t((world.x - 1.5f) * 100.0f), std::uint8_t((world.y - 0.75f) * 100.0f), 0, 255};
  }

  // Must be declared before cutter_, which is constructed with a reference to it and is destroyed
  // first.
  Engine engine_;
  SceneObject* butter_ = nullptr;
  SpriteCutter cutter_{engine_};
};

TEST_F(SpriteCutterTest, OnlyAStrokeCrossingTheOutlineTwiceCuts) {
  struct Case {
    const char* label;
    Vector2 a, b;
    std::size_t pieces;
  };
  // The stroke that cuts comes last, because it replaces the block the other cases need whole. The
  // edge case runs along y = 0.75, the bottom of the block.
  const Case cases[] = {
      {"ends inside", {2.1f, 0}, {2.1f, 1}, 0},
      {"starts inside", {2.1f, 1}, {2.1f, 2}, 0},
      {"misses", {3, 0}, {3, 2}, 0},
      {"along an edge", {1, 0.75f}, {3, 0.75f}, 0},
      {"across", {2.1f, 0}, {2.2f, 2}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(cutter_.cut(c.a, c.b).size(), c.pieces);
  }
}

TEST_F(SpriteCutterTest, PiecesSplitTheAreaAndKeepTheLookTheBodyAndThePicture) {
  const auto pieces = cutter_.cut({2.1f, 0}, {2.2f, 2});
  ASSERT_EQ(pieces.size(), 2u);
  float area = 0.0f;
  for (SceneObject* piece : pieces) {
    EXPECT_EQ(piece->name(), "Butter");
    EXPECT_EQ(piece->tag(), "bootter");
    EXPECT_EQ(piece->layer(), 3);
    EXPECT_EQ(piece->transform().parent(), butter_->transform().parent());
    // Pieces keep the block's position instead of moving to their own centres, so their outlines
    // are offset within local space.
    EXPECT_EQ(piece->transform().local_position(), Vector3(2, 1, 0));
    const auto& renderer = *piece->get_component<MeshPieceRenderer>();
    EXPECT_EQ(renderer.sorting_order, 7);
    EXPECT_EQ(renderer.color, Color(1, 0.5f, 0.5f, 1));
    const auto& collider = *piece->get_component<PolygonCollider2D>();
    // Collider and picture share one outline, so what is seen is what collides.
    EXPECT_EQ(collider.points, renderer.outline);
    // The sign depends on the winding direction, so the absolute value is summed.
    area += std::abs(signed_area(collider.points));
    ASSERT_NE(piece->get_component<Body2D>(), nullptr);
    EXPECT_EQ(piece->get_component<Body2D>()->body_type, BodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(piece->get_component<Body2D>()->gravity_scale, 0.25f);
    EXPECT_NE(piece->get_component<Sliceable>(), nullptr);
  }
  // The pieces together cover the block's 1 x 0.5 with no gap or overlap in area.
  EXPECT_NEAR(area, 0.5f, 1e-5f);
  // The points fall in the middle of a texel, for example (1.805 - 1.5) * 100 = 30.5, so small
  // rounding errors cannot tip the lookup into a neighbour.
  for (Vector2 point : {Vector2{1.805f, 0.905f}, Vector2{2.405f, 1.105f}}) {
    const SceneObject* holder = point.x < 2.1f ? pieces[0] : pieces[1];  // the first piece lies left of the stroke
    EXPECT_EQ(shown_at(*holder, point), original_at(point));
  }
  EXPECT_EQ(butter_count(), 2u) << "the cut block is inactive at once";
  engine_.step(0.02);
  EXPECT_EQ(butter_count(), 2u);
}

// Cuts one after the other, each in its own frame: right after each cut the
// pieces are counted without the block they came from.
TEST_F(SpriteCutterTest, APieceCountRightAfterEachCutLeavesOutTheCutBlock) {
  // The first cut turns one block into two; each later stroke crosses one existing piece and adds
  // one more.
  std::size_t expected = 2;
  for (float x : {1.65f, 1.8f, 1.95f, 2.1f, 2.25f}) {
    cutter_.cut({x, 0}, {x, 2});
    EXPECT_EQ(butter_count(), expected) << x;
    ++expected;
    engine_.step(0.02);
  }
}

TEST_F(SpriteCutterTest, StrokesCutPiecesAgainWithinAndAcrossFrames) {
  // No frame runs between these three cuts, so the second and third must find pieces made moments
  // before. Five strokes in total leave six pieces.
  for (float x : {1.65f, 1.8f, 1.95f}) cutter_.cut({x, 0}, {x, 2});
  engine_.step(0.02);
  for (float x : {2.1f, 2.25f}) cutter_.cut({x, 0}, {x, 2});
  engine_.step(0.02);
  EXPECT_EQ(butter_count(), 6u);
}

// Counts collision-enter calls on the object it is added to.
class CollisionCount : public Component, public ContactReceiver2D {
 public:
  void on_collision_enter_2d(const Collision2D&) override { ++entered; }
  int entered = 0;
};

// Pieces of a kinematic block hang where they were cut; made dynamic, one
// falls and raises collision-enter on a static collider below it.
TEST_F(SpriteCutterTest, APieceMadeDynamicFallsOntoAStaticCollider) {
  SceneObject& floor = engine_.create_object("Floor");
  floor.transform().set_position({2, -1, 0});
  floor.add_component<Body2D>().body_type = BodyType2D::Static;
  // The top of the floor lies at -1 + 0.25 = -0.75, well below the block's bottom at 0.75.
  floor.add_component<BoxCollider2D>().size = {4, 0.5f};
  const auto pieces = cutter_.cut({2.1f, 0}, {2.2f, 2});
  ASSERT_EQ(pieces.size(), 2u);
  auto& counter = pieces[0]->add_component<CollisionCount>();
  for (int frame = 0; frame < 30; ++frame) engine_.step(0.02);
  EXPECT_EQ(counter.entered, 0) << "kinematic pieces never touch a static collider";
  EXPECT_NEAR(pieces[0]->transform().position().y, 1, 1e-4);
  pieces[0]->get_component<Body2D>()->body_type = BodyType2D::Dynamic;
  for (int frame = 0; frame < 60; ++frame) engine_.step(0.02);
  EXPECT_GE(counter.entered, 1);
  // A piece resting on the floor has dropped 1.5 units, which puts its origin near 1 - 1.5 = -0.5.
  EXPECT_LT(pieces[0]->transform().position().y, 0);
}

TEST_F(SpriteCutterTest, ANonConvexAuthoredOutlineWarnsAndIsNeverCut) {
  LogCapture capture;
  SceneObject& object = engine_.create_object("Star");
  // Kept inactive while it is put together, so the outline is already set when the object becomes
  // active.
  object.set_active(false);
  object.add_component<SpriteRenderer>().sprite = butter_->get_component<SpriteRenderer>()->sprite;
  // The point (0, 0) dents the right side inwards, which makes the outline non-convex.
  object.add_component<PolygonCollider2D>().points = {{-1, -1}, {1, -1}, {0, 0}, {1, 1}, {-1, 1}};
  object.add_component<Sliceable>();
  object.set_active(true);
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "Sliceable 'Star': the outline is not convex"));
  // The stroke crosses the left part of the star from below to above and stays clear of the block,
  // so a refusal can come only from the star's outline.
  EXPECT_TRUE(cutter_.cut({-0.5f, -2}, {-0.5f, 2}).empty());
}

}  // namespace
}  // namespace engine
