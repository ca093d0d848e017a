/*
 * Checks camera mapping, the choice of main camera, sprite visibility, sprite bounds and material
 * sharing on small scenes built by RenderFixture. The expected view extents follow from one rule:
 * the orthographic size is half the view height in world units, and the width follows from the
 * aspect of the viewport. Visibility is tested both by direct query and through listener
 * callbacks, which arrive while the engine steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.hpp"
#include "platform/engine/render/render_fixture.hpp"

namespace engine::render::testing {
namespace {

void expect_near(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct ConversionRow {
  int screen_width, screen_height;
  float size;
  Vector3 camera_position;
  Rect viewport;
  Vector3 screen;  // z = depth from the camera
  Vector3 world;
};

TEST(Camera, ScreenToWorldTable) {
  // Size 5 at 1280x720 gives half extents of 8.89 by 5. In the 4:3 row, size 3 gives a half width
  // of 4, so the right screen edge is at 2 + 4 = 6. In the last row the viewport covers pixels 500
  // to 1000, so pixel 750 is its centre and maps to x 0.
  const std::vector<ConversionRow> rows{
      {1280, 720, 5, {0, 0, -10}, {0, 0, 1, 1}, {640, 360, 10}, {0, 0, 0}},
      {1280, 720, 5, {0, 0, -10}, {0, 0, 1, 1}, {0, 0, 0}, {-5 * 16.0f / 9.0f, -5, -10}},  // depth 0: camera plane
      {1280, 720, 5, {0, 0, -10}, {0, 0, 1, 1}, {1280, 720, 10}, {5 * 16.0f / 9.0f, 5, 0}},
      {1024, 768, 3, {2, 1, -10}, {0, 0, 1, 1}, {1024, 384, 10}, {2 + 4, 1, 0}},  // 4:3
      {1000, 1000, 5, {0, 0, -10}, {0.5f, 0, 0.5f, 1}, {750, 500, 5}, {0, 0, -5}},  // right half viewport
  };
  for (const ConversionRow& row : rows) {
    RenderFixture f(row.screen_width, row.screen_height);
    f.camera->orthographic_size = row.size;
    f.camera->rect = row.viewport;
    f.camera->transform().set_position(row.camera_position);
    expect_near(f.camera->screen_to_world(row.screen), row.world);
    expect_near(f.camera->world_to_screen(row.world), row.screen);  // round trip
  }
}

TEST(Camera, RayStartsOnTheNearPlaneAlongTheView) {
  RenderFixture f(1280, 720);
  const Ray ray = f.camera->screen_point_to_ray({640, 360, 0});
  // The near plane is 0.3 in front of the camera at z -10, so the ray starts at -9.7.
  expect_near(ray.origin(), {0, 0, -10 + 0.3f});
  expect_near(ray.direction(), {0, 0, 1});
  EXPECT_NEAR(f.camera->aspect(), 16.0f / 9.0f, 1e-6f);
}

TEST(Camera, MainCameraIsTheEarliestEnabledFlaggedOne) {
  RenderFixture f;
  Camera& first = *f.camera;
  SceneObject& other = f.engine.create_object("Second");
  Camera& second = other.add_component<Camera>();
  // Two enabled cameras are flagged from here on; the fixture's was created first and wins.
  second.main = true;
  EXPECT_EQ(Camera::main_camera(), &first);
  first.set_enabled(false);
  EXPECT_EQ(Camera::main_camera(), &second);
  f.engine.destroy_immediate(other);
  EXPECT_EQ(Camera::main_camera(), nullptr);
  // Enabled but without the flag, the camera is not chosen as main, yet all_cameras() still lists
  // it.
  first.set_enabled(true);
  first.main = false;
  EXPECT_EQ(Camera::main_camera(), nullptr);
  EXPECT_EQ(Camera::all_cameras().size(), 1u);
}

struct VisibilityRow {
  const char* label;
  Vector3 position;
  bool disable_renderer;
  bool deactivate_object;
  int layer;
  bool visible;
};

TEST(Camera, VisibilityTable) {
  // 160x90 screen, size 5: the view spans x in [-8.89, 8.89], y in [-5, 5].
  const float half_width = 5 * 16.0f / 9.0f;
  const std::vector<VisibilityRow> rows{
      {"inside", {0, 0, 0}, false, false, 0, true},
      {"touching the edge", {half_width + 0.5f, 0, 0}, false, false, 0, true},
      {"just outside", {half_width + 0.51f, 0, 0}, false, false, 0, false},
      {"renderer disabled", {0, 0, 0}, true, false, 0, false},
      {"object inactive", {0, 0, 0}, false, true, 0, false},
      {"layer culled", {0, 0, 0}, false, false, 5, false},
      {"beyond far", {0, 0, 1000}, false, false, 0, false},
  };
  for (const VisibilityRow& row : rows) {
    RenderFixture f;
    f.camera->culling_mask = ~(1u << 5);
    SpriteRenderer& renderer = f.add_sprite("s", RenderFixture::solid_sprite({255, 255, 255, 255}, 100), row.position);
    renderer.object().set_layer(row.layer);
    if (row.disable_renderer) renderer.set_enabled(false);
    if (row.deactivate_object) renderer.object().set_active(false);
    // Asked without stepping the engine after the changes above, so the answer must reflect the
    // current state and not a past frame.
    EXPECT_EQ(renderer.is_visible(), row.visible) << row.label;
  }
}

// Counts the calls it receives. invisible_outside points at a counter owned by the test, since the
// component's own counters are gone once its object is destroyed.
struct Watcher : Component, VisibilityListener {
  int visible = 0;
  int invisible = 0;
  int* invisible_outside = nullptr;  // survives the component
  void on_became_visible() override { ++visible; }
  void on_became_invisible() override {
    ++invisible;
    if (invisible_outside) ++*invisible_outside;
  }
};

TEST(Camera, VisibilityCallbacksFireOnTransitionsOnly) {
  RenderFixture f;
  SpriteRenderer& renderer = f.add_sprite("s", RenderFixture::solid_sprite({255, 255, 255, 255}, 100));
  Watcher& watcher = renderer.object().add_component<Watcher>();
  // Two frames, so a callback repeated on each visible frame would give 2.
  f.engine.step_frames(2, 1.0 / 60);
  EXPECT_EQ(watcher.visible, 1);
  renderer.transform().set_position({100, 0, 0});
  EXPECT_FALSE(renderer.is_visible());  // at once, not from the last frame
  f.engine.step_frames(2, 1.0 / 60);
  EXPECT_EQ(watcher.invisible, 1);

  SpriteRenderer& doomed = f.add_sprite("d", RenderFixture::solid_sprite({255, 255, 255, 255}, 100));
  Watcher& doomed_watcher = doomed.object().add_component<Watcher>();
  f.engine.step();
  EXPECT_EQ(doomed_watcher.visible, 1);
  int doomed_invisible = 0;
  doomed_watcher.invisible_outside = &doomed_invisible;
  f.engine.destroy(doomed.object());
  f.engine.step_frames(2, 1.0 / 60);
  // Being destroyed while visible is not a transition, so it sends no on_became_invisible.
  EXPECT_EQ(doomed_invisible, 0);
}

struct GeometryRow {
  Vector2 pivot;
  float ppu;
  Vector3 min, max;
};

TEST(SpriteRenderer, BoundsFollowPivotScaleAndRotation) {
  // The 100x50 texture is 1 by 0.5 units at ppu 100 and 2 by 1 at ppu 50. The pivot sits at the
  // object's origin, so pivot (1, 1) puts the whole sprite at negative x and y, from (-2, -1) to
  // (0, 0).
  const std::vector<GeometryRow> rows{
      {{0, 0}, 100, {0, 0, 0}, {1, 0.5f, 0}},
      {{0.5f, 0.5f}, 100, {-0.5f, -0.25f, 0}, {0.5f, 0.25f, 0}},
      {{1, 1}, 50, {-2, -1, 0}, {0, 0, 0}},
  };
  RenderFixture f;
  auto texture = Texture::create(100, 50);
  for (const GeometryRow& row : rows) {
    SpriteRenderer& renderer = f.add_sprite("s", Sprite::create(texture, {0, 0, 100, 50}, row.pivot, row.ppu));
    expect_near(renderer.bounds().min(), row.min);
    expect_near(renderer.bounds().max(), row.max);
  }
  // Flip x mirrors about an off-centre pivot.
  SpriteRenderer& flipped = f.add_sprite("f", Sprite::create(texture, {0, 0, 100, 50}, {0, 0}));
  flipped.flip_x = true;
  expect_near(flipped.bounds().min(), {-1, 0, 0});
  // Rotation about y foreshortens; 180 degrees mirrors.
  SpriteRenderer& turned = f.add_sprite("t", Sprite::create(texture, {0, 0, 100, 50}));
  turned.transform().set_euler_angles({0, 50, 0});
  // The width of 1 unit, turned by 50 degrees, covers cos 50 in x, about 0.643.
  EXPECT_NEAR(turned.bounds().size().x, std::cos(50.0f * 3.14159265f / 180.0f), 1e-4f);
  turned.transform().set_euler_angles({0, 180, 0});
  EXPECT_NEAR(turned.bounds().size().x, 1.0f, 1e-4f);
  // A zero z scale collapses nothing that matters and stays finite.
  turned.transform().set_local_scale({1, 1, 0});
  EXPECT_TRUE(std::isfinite(turned.bounds().center.x));
  // With x scaled to 0 the width has to be exactly 0, not NaN.
  turned.transform().set_local_scale({0, 1, 1});
  EXPECT_TRUE(std::isfinite(turned.bounds().size().x));
  EXPECT_EQ(turned.bounds().size().x, 0.0f);
}

TEST(SpriteRenderer, MaterialIsCopiedOnFirstUse) {
  RenderFixture f;
  auto shared = std::make_shared<Material>();
  SpriteRenderer& a = f.add_sprite("a", nullptr);
  SpriteRenderer& b = f.add_sprite("b", nullptr);
  a.set_shared_material(shared);
  b.set_shared_material(shared);
  // material() gives this renderer its own copy before the colour is set, so the shared material
  // and the other renderer stay white; from then on its shared_material() returns that copy.
  a.material().set_color(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b.shared_material()->color(), Color::white());
  EXPECT_EQ(a.shared_material()->color(), Color::red());
  EXPECT_EQ(Material::create("Particles/Alpha Blended Premultiply")->shader(), ShaderKind::Premultiplied);
  EXPECT_EQ(Material::create("no such shader"), nullptr);
}

}  // namespace
}  // namespace engine::render::testing
