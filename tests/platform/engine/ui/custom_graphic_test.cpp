/*
 * Checks that a graphic defined outside the engine, and a component that edits meshes, work with
 * the canvas like built-in ones. BaselineStrip fills a mesh in populate_mesh, and CurveModifier on
 * the same object then bends the vertices in modify_mesh. The modifier also sets the rect's width
 * in update, so a step has to run before the bent size can be read. Tests compare vertex positions
 * with points on the circle, count builds to check when the mesh is reused, and raycast to show
 * that hits follow the rect and not the drawn shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/texture.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

constexpr float kPi = std::numbers::pi_v<float>;

// Bends its graphic's mesh along an arch: x becomes arc length on a circle of
// radius R whose centre lies R below the origin, and the rect's width follows
// the arc (circumference × wrap angle / 360) every frame.
class CurveModifier : public Component, public MeshModifier {
 public:
  float radius = 50.0f;
  float wrap_angle = 180.0f;

  float circumference() const { return 2 * kPi * radius; }
  void update() override {
    // The cast needs the object to carry a RectTransform. The height is kept; the width for radius
    // 50 and wrap angle 180 becomes 314.16 x 180 / 360 = 157.08, or 50π.
    auto& rect = static_cast<RectTransform&>(transform());
    rect.set_size_delta({circumference() * wrap_angle / 360.0f, rect.size_delta().y});
  }
  void modify_mesh(UiMesh& mesh) override {
    for (UiSubmesh& submesh : mesh.submeshes) {
      for (UiVertex& vertex : submesh.vertices) {
        // A positive x turns clockwise, hence the minus sign. For x = 25π at radius 50 the turn is
        // -π/2, up is (1, 0), and a vertex with y = 0 goes to (50, 0) + (0, -50) = (50, -50).
        const float turn = -(vertex.position.x / circumference()) * 2 * kPi;
        const Vector2 up{-std::sin(turn), std::cos(turn)};
        // The vertex's height adds to the radius, so glyphs and strips keep their thickness.
        // Subtracting the radius brings the top of the circle back to the local origin.
        const Vector2 bent = up * (vertex.position.y + radius) + Vector2{0, -radius};
        // The position alone is replaced; uv, colour and indices stay as the graphic built them.
        vertex.position = {bent.x, bent.y, 0};
      }
    }
  }
};

// A strip along the bottom of its rect, 10 high, in three points across, on
// its own texture and shader; counts its builds.
class BaselineStrip : public Graphic {
 public:
  std::shared_ptr<Texture> texture = Texture::create(4, 4, "strip");
  bool animated = false;
  int builds = 0;

 protected:
  void populate_mesh(UiMesh& mesh) override {
    ++builds;
    const Rect rect = local_rect();
    // The submesh gets a raw pointer, while the shared_ptr member keeps the texture alive.
    UiSubmesh& strip = mesh.begin(texture.get(), render::ShaderKind::Glass);
    // Each column adds its bottom vertex and then its top one, so column k holds vertices 2k and
    // 2k + 1.
    for (float t : {0.0f, 0.5f, 1.0f}) {
      const float x = rect.x + rect.width * t;
      strip.vertices.push_back({{x, rect.y, 0}, {t, 0}, color()});
      strip.vertices.push_back({{x, rect.y + 10, 0}, {t, 1}, color()});
    }
    // Two quads of two triangles share the middle column, vertices 2 and 3. That column gives a
    // modifier a point to bend in the middle.
    strip.indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
  }
  bool rebuilds_every_frame() const override { return animated; }
};

struct CurveFixture : UiFixture {
  Canvas& root = canvas("Canvas");

  RectTransform& bent(const std::string& name) {
    RectTransform& rect = make(name, &root.transform(), {0, 0, 10, 40});
    // With the pivot at the lower left, local x starts at 0, so the left end of the graphic sits
    // on top of the arch.
    rect.set_pivot({0, 0});
    return rect;
  }
};

void expect_at(const UiVertex& vertex, Vector2 expected) {
  EXPECT_NEAR(vertex.position.x, expected.x, 1e-3f);
  EXPECT_NEAR(vertex.position.y, expected.y, 1e-3f);
  EXPECT_EQ(vertex.position.z, 0.0f);
}

TEST(CustomGraphic, AMeshModifierBendsACustomGraphicAlongAnArchAQuarterTurnAtAQuarterOfTheCircle) {
  CurveFixture f;
  RectTransform& rect = f.bent("Arch");
  auto& strip = rect.object().add_component<BaselineStrip>();
  strip.set_color({1, 0, 0, 1});
  rect.object().add_component<CurveModifier>();
  f.engine.step();
  EXPECT_NEAR(rect.size().x, 50 * kPi, 1e-3f) << "wrap angle 180 at R = 50";
  const UiMesh& mesh = strip.mesh();
  ASSERT_EQ(mesh.submeshes.size(), 1u);
  const UiSubmesh& arch = mesh.submeshes[0];
  ASSERT_EQ(arch.vertices.size(), 6u);
  EXPECT_EQ(arch.texture, strip.texture.get());
  EXPECT_EQ(arch.shader, render::ShaderKind::Glass);
  expect_at(arch.vertices[0], {0, 0});     // x 0: on top of the arch
  expect_at(arch.vertices[1], {0, 10});
  expect_at(arch.vertices[2], {50, -50});  // x 25π: a quarter turn, on the right
  expect_at(arch.vertices[3], {60, -50});
  expect_at(arch.vertices[4], {0, -100});  // x 50π: half a turn, below the centre
  expect_at(arch.vertices[5], {0, -110});
  for (const UiVertex& vertex : arch.vertices) EXPECT_EQ(vertex.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(arch.vertices[3].uv, (Vector2{0.5f, 1}));
  EXPECT_EQ(arch.indices.size(), 12u);
}

TEST(CustomGraphic, TheModifierMovesEveryVertexOfATextAndKeepsItsOtherAttributes) {
  CurveFixture f;
  RectTransform& straight = f.bent("Straight");
  RectTransform& curved = f.bent("Curved");
  for (RectTransform* rect : {&straight, &curved}) {
    auto& text = rect->object().add_component<Text>();
    text.set_text("nnnnnnnn");
    text.set_font_size(20);
  }
  auto& curve = curved.object().add_component<CurveModifier>();
  // The straight text gets the width that the modifier gives the curved one, so both lay out alike
  // and their vertices can be compared index by index.
  straight.set_size_delta({50 * kPi, 40});
  f.engine.step();
  const UiMesh& flat = straight.object().get_component<Text>()->mesh();
  const UiMesh& bent = curved.object().get_component<Text>()->mesh();
  ASSERT_EQ(flat.submeshes.size(), bent.submeshes.size());
  ASSERT_FALSE(flat.submeshes.empty());
  for (std::size_t s = 0; s < flat.submeshes.size(); ++s) {
    const auto& before = flat.submeshes[s].vertices;
    const auto& after = bent.submeshes[s].vertices;
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(flat.submeshes[s].indices, bent.submeshes[s].indices);
    for (std::size_t v = 0; v < before.size(); ++v) {
      // The distance from the circle's centre is R + y; the arc angle is x / R.
      const Vector2 from_centre{after[v].position.x, after[v].position.y + curve.radius};
      EXPECT_NEAR(from_centre.magnitude(), curve.radius + before[v].position.y, 1e-3f);
      // The arguments are x first and then y, so the angle is measured clockwise from straight up,
      // as the arc length is.
      EXPECT_NEAR(std::atan2(from_centre.x, from_centre.y), before[v].position.x / curve.radius, 1e-4f);
      EXPECT_EQ(after[v].uv, before[v].uv);
      EXPECT_EQ(after[v].color, before[v].color);
    }
  }
}

TEST(CustomGraphic, RebuildsWhenItsInputsChangeOrEveryFrameWhenAnimatedAndADisabledModifierLeavesTheMesh) {
  CurveFixture f;
  RectTransform& rect = f.bent("Strip");
  auto& strip = rect.object().add_component<BaselineStrip>();
  f.engine.step();
  // The number of builds in the first frame is left open; later checks count from this base.
  const int first = strip.builds;
  EXPECT_GE(first, 1);
  f.engine.step();
  strip.mesh();
  EXPECT_EQ(strip.builds, first) << "nothing changed";
  strip.set_color({0, 1, 0, 1});
  // Setting the same colour again must not cause a build, so the two calls add just one.
  strip.set_color({0, 1, 0, 1});
  strip.mesh();
  EXPECT_EQ(strip.builds, first + 1);
  rect.set_size_delta({20, 40});
  f.engine.step();
  strip.mesh();
  EXPECT_EQ(strip.builds, first + 2) << "a size change rebuilds";
  EXPECT_FLOAT_EQ(strip.mesh().submeshes[0].vertices[4].position.x, 20);

  auto& curve = rect.object().add_component<CurveModifier>();
  f.engine.step();
  // The added modifier widens the rect to 50π in its update, which puts the middle column at x =
  // 25π before bending and at x = 50 after it.
  EXPECT_NEAR(strip.mesh().submeshes[0].vertices[2].position.x, 50, 1e-3f) << "an added modifier applies";
  curve.set_enabled(false);
  f.engine.step();
  // The width stays at 50π after the modifier is disabled, so the unbent middle column lies at
  // 25π.
  EXPECT_NEAR(strip.mesh().submeshes[0].vertices[2].position.x, 25 * kPi, 1e-3f) << "a disabled one does not";
  curve.set_enabled(true);
  f.engine.step();
  EXPECT_NEAR(strip.mesh().submeshes[0].vertices[2].position.x, 50, 1e-3f);

  strip.animated = true;
  const int before = strip.builds;
  // The loop never asks for the mesh itself, so the count comes from the frames alone.
  for (int i = 0; i < 3; ++i) f.engine.step();
  EXPECT_EQ(strip.builds, before + 3) << "one build per draw";
}

TEST(CustomGraphic, IsDrawnAndHitOverItsRectLikeAnyGraphicWhateverItsModifiersDraw) {
  CurveFixture f;  // 1280 x 720: the canvas centre is (640, 360)
  RectTransform& rect = f.bent("Strip");
  rect.object().add_component<BaselineStrip>();
  f.engine.step();
  ASSERT_EQ(f.root.items().size(), 1u);
  EXPECT_EQ(f.root.items()[0].graphic->object().name(), "Strip");
  // The rect is 10 x 40 with its lower left at the canvas centre, covering x 640 to 650 and y 360
  // to 400. The point at x 635 is just outside.
  const auto hits = f.ui.raycast_all({645, 380});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object->name(), "Strip");
  EXPECT_TRUE(f.ui.raycast_all({635, 380}).empty());

  // Bent into an arch 50π wide: the rect is hit, the arch's right end below it is not.
  rect.object().add_component<CurveModifier>();
  f.engine.step();
  f.engine.step();
  // The rect now reaches x 640 + 157, so 790 hits it. The point (695, 310) lies on the drawn end
  // of the quarter turn, 50 below the rect, and hits nothing.
  EXPECT_EQ(f.ui.raycast_all({640 + 150, 380}).size(), 1u);
  EXPECT_TRUE(f.ui.raycast_all({640 + 55, 360 - 50}).empty());
}

}  // namespace
}  // namespace engine::ui
