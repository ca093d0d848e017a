/*
 * Checks the geometry of filled images: which part of the rect a fill keeps, how much of it, and
 * whether the texture stays in place. FillFixture sets the fill and hands back the resulting
 * submesh, shape_of reduces its triangles to area, centroid and bounds, and the tests compare
 * these with hand-worked rects or with swept_share. The measures do not depend on how the image
 * splits its area into triangles, as long as these do not overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

using testing::UiFixture;

constexpr float kPi = std::numbers::pi_v<float>;

// A 100 x 50 image with its rect at (0, 0) in local space.
struct FillFixture : UiFixture {
  // Built by a call during member initialization, which works because the base fixture that
  // supplies the canvas already exists.
  Image& image = make_image();

  Image& make_image() {
    RectTransform& rect = make("Image", &canvas("Canvas").transform(), {0, 0, 100, 50});
    // With the pivot at the lower left, local positions run from (0, 0) to (100, 50).
    rect.set_pivot({0, 0});
    return rect.object().add_component<Image>();
  }
  // The returned submesh belongs to the image's mesh, so read it before changing the image again.
  // A missing submesh fails the check and then throws at at(0), which ends the test.
  const UiSubmesh& fill(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    image.set_type(ImageType::Filled);
    image.set_fill_method(method, origin, clockwise);
    image.set_fill_amount(amount);
    const UiMesh& mesh = image.mesh();
    EXPECT_EQ(mesh.submeshes.size(), 1u);
    return mesh.submeshes.at(0);
  }
};

struct Shape {
  float area = 0;
  Vector2 centroid;
  Rect bounds;
};

Shape shape_of(const UiSubmesh& submesh) {
  Shape shape;
  Vector2 weighted;
  Vector2 min{1e9f, 1e9f};
  Vector2 max{-1e9f, -1e9f};
  // Walks whole triangles; fewer than three leftover indices are skipped.
  for (std::size_t i = 0; i + 2 < submesh.indices.size(); i += 3) {
    Vector2 p[3];
    for (int k = 0; k < 3; ++k) {
      const Vector3 at = submesh.vertices[submesh.indices[i + k]].position;
      p[k] = {at.x, at.y};
      min = Vector2::min(min, p[k]);
      max = Vector2::max(max, p[k]);
    }
    // Half the absolute cross product of two edges, so the winding of a triangle does not matter.
    const float area = std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
    shape.area += area;
    // A triangle's centroid is the mean of its corners, weighted here by its area.
    weighted = weighted + (p[0] + p[1] + p[2]) * (area / 3);
  }
  // An empty or flat mesh has no area to divide by, so its centroid keeps the default.
  if (shape.area > 0) shape.centroid = weighted * (1 / shape.area);
  shape.bounds = Rect::from_min_max(min, max);
  return shape;
}

// Every vertex samples the texture where it sits in the rect.
void expect_uvs_follow_positions(const UiSubmesh& submesh, const Rect& rect) {
  for (const UiVertex& vertex : submesh.vertices) {
    EXPECT_NEAR(vertex.uv.x, (vertex.position.x - rect.x) / rect.width, 1e-4f);
    EXPECT_NEAR(vertex.uv.y, (vertex.position.y - rect.y) / rect.height, 1e-4f);
  }
}

struct LinearCase {
  FillMethod method;
  FillOrigin origin;
  Rect kept;
};

TEST(ImageFill, HorizontalAndVerticalFillsKeepThePartNextToTheirOrigin) {
  const LinearCase cases[] = {
      {FillMethod::Horizontal, 0, {0, 0, 25, 50}},     // from the left
      {FillMethod::Horizontal, 1, {75, 0, 25, 50}},    // from the right
      {FillMethod::Vertical, 0, {0, 0, 100, 12.5f}},   // from the bottom
      {FillMethod::Vertical, 1, {0, 37.5f, 100, 12.5f}},  // from the top
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
    FillFixture f;
    // A quarter of the width is 25 and a quarter of the height is 12.5; from the top it starts at
    // 50 - 12.5 = 37.5.
    const UiSubmesh& kept = f.fill(c.method, c.origin, true, 0.25f);
    ASSERT_EQ(kept.vertices.size(), 4u);
    EXPECT_EQ(shape_of(kept).bounds, c.kept);
    expect_uvs_follow_positions(kept, {0, 0, 100, 50});
  }
}

// The share of a square swept from the middle of an edge through `angle`
// radians about its centre: whole eighths, then the part of the next one
// (from an edge's middle towards a corner, or from a corner towards a middle).
float swept_share(float angle) {
  // For 0.1 of a turn, 36 degrees, no eighth is complete and the share is tan 36 / 8 = 0.091. For
  // 0.4, 144 degrees, three are complete and 9 degrees remain from a corner, giving (3 + 1 - tan
  // 36) / 8 = 0.409.
  const float eighth = kPi / 4;
  // The small offset keeps an angle on a boundary from rounding down: a quarter turn must count as
  // two eighths.
  const float whole = std::floor(angle / eighth + 1e-5f);
  // That offset can count an eighth slightly early and leave a tiny negative rest, which is cut to
  // 0.
  const float rest = std::max(0.0f, angle - whole * eighth);
  const bool from_middle = static_cast<int>(whole) % 2 == 0;
  const float part = from_middle ? std::tan(rest) : 1 - std::tan(eighth - rest);
  return (whole + part) / 8;
}

struct RadialCase {
  FillOrigin origin;
  bool clockwise;
  Vector2 quarter_centroid_side;  // where a quarter fill lies: -1 left/bottom, +1 right/top of the centre
};

TEST(ImageFill, Radial360SweepsFromItsOriginInItsDirectionOverTheAmountsShareOfTheRect) {
  const RadialCase cases[] = {
      {0, true, {-1, -1}},  {0, false, {1, -1}},  // bottom
      {1, true, {1, -1}},   {1, false, {1, 1}},   // right
      {2, true, {1, 1}},    {2, false, {-1, 1}},  // top
      {3, true, {-1, 1}},   {3, false, {-1, -1}},  // left
  };
  for (const RadialCase& c : cases) {
    // 0.25, 0.5, 0.625 and 0.75 end on a boundary between eighths; the others stop inside one.
    for (const float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.625f, 0.75f, 0.8f, 0.9f, 0.99f}) {
      SCOPED_TRACE(::testing::Message() << "origin " << c.origin << (c.clockwise ? " clockwise " : " counter ")
                                        << amount);
      FillFixture f;
      const UiSubmesh& fan = f.fill(FillMethod::Radial360, c.origin, c.clockwise, amount);
      const Shape shape = shape_of(fan);
      // The square's shares map onto the 100 x 50 rect unchanged.
      EXPECT_NEAR(shape.area / (100 * 50), swept_share(amount * 2 * kPi), 1e-4f);
      expect_uvs_follow_positions(fan, {0, 0, 100, 50});
      EXPECT_EQ(fan.vertices.front().position, (Vector3{50, 25, 0})) << "the fan's centre";
      // A quarter covers exactly one quadrant, so the side its centroid lies on shows both the
      // origin and the direction. From the bottom, clockwise leads to the lower left.
      if (amount == 0.25f) {
        EXPECT_GT((shape.centroid.x - 50) * c.quarter_centroid_side.x, 0);
        EXPECT_GT((shape.centroid.y - 25) * c.quarter_centroid_side.y, 0);
      }
    }
  }
}

TEST(ImageFill, TheAmountIsClampedAndTheEndsDrawAllOrNothing) {
  FillFixture f;
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    SCOPED_TRACE(static_cast<int>(method));
    const UiSubmesh& full = f.fill(method, 0, true, 1.7f);
    EXPECT_EQ(f.image.fill_amount(), 1.0f);
    EXPECT_EQ(shape_of(full).bounds, (Rect{0, 0, 100, 50}));
    // An exact area shows that the full radial fan leaves no gap and overlaps nothing.
    EXPECT_FLOAT_EQ(shape_of(full).area, 100 * 50);
    // The full shape has been read by now, as this call changes the mesh behind it. An amount of 0
    // still gives one submesh, but an empty one.
    const UiSubmesh& none = f.fill(method, 0, true, -0.5f);
    EXPECT_EQ(f.image.fill_amount(), 0.0f);
    EXPECT_TRUE(none.vertices.empty());
    EXPECT_TRUE(none.indices.empty());
  }
  // A simple image ignores the amount.
  f.image.set_type(ImageType::Simple);
  EXPECT_EQ(f.image.mesh().vertex_count(), 4u);
}

struct AspectCase {
  Vector2 rect;
  Rect drawn;
};

TEST(ImageFill, PreserveAspectCentresTheSpritesShapeInTheRectAndFillsWithinIt) {
  // A 2:1 sprite in 100 x 100 is limited by the width: 50 high with bands of 25. In 300 x 100 the
  // height limits it: 200 wide with bands of 50.
  const AspectCase cases[] = {
      {{100, 100}, {0, 25, 100, 50}},  // taller than the 2:1 sprite: bands above and below
      {{300, 100}, {50, 0, 200, 100}},  // wider: bands left and right
      {{200, 100}, {0, 0, 200, 100}},   // the same shape
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.rect.x);
    FillFixture f;
    static_cast<RectTransform&>(f.image.transform()).set_size_delta(c.rect);
    f.image.set_sprite(Sprite::create(Texture::create(200, 100, "wide"), {0, 0, 200, 100}));
    EXPECT_EQ(shape_of(f.image.mesh().submeshes.at(0)).bounds, (Rect{0, 0, c.rect.x, c.rect.y})) << "off";
    f.image.preserve_aspect = true;
    // preserve_aspect is a plain field, so writing it does not tell the image to rebuild;
    // set_dirty does.
    f.image.set_dirty();
    const UiSubmesh& drawn = f.image.mesh().submeshes.at(0);
    EXPECT_EQ(shape_of(drawn).bounds, c.drawn);
    // The texture spans the drawn area and not the whole rect.
    expect_uvs_follow_positions(drawn, c.drawn);
    // Half is taken of the drawn width, not the rect's: in 300 x 100 the fill covers x 50 to 150.
    const UiSubmesh& half = f.fill(FillMethod::Horizontal, 0, true, 0.5f);
    EXPECT_EQ(shape_of(half).bounds, (Rect{c.drawn.x, c.drawn.y, c.drawn.width / 2, c.drawn.height}));
  }
}

}  // namespace
}  // namespace engine::ui
