/*
 * Checks that a scene file can carry the fields of the camera, sprite, mask, line, particle and
 * text components. The fixture builds a temporary asset root, an engine on it and a resolver that
 * adds one hand-made material to what the resources can load. One scene text then goes through the
 * round-trip helper, and the tests look up its objects by name to read the members. A second test
 * uses the same scene to show that sprites cut from one image share a texture.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/png_codec.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "engine/resources/resources.hpp"
#include "support/authored_round_trip.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// The resources of a temporary asset root (a 4x2 atlas cut into "left" and
// "right"), plus a material the resources do not load.
struct RenderFieldsFixture {
  test_support::TempFolder root;
  // write_assets runs inside this initializer, so the files exist before the engine is built. It
  // needs root to be declared first.
  Engine engine{config_at(write_assets(root))};
  std::shared_ptr<Material> glass = Material::create("glass");

  // Looks in extras first and falls back to the resources, so a test can supply an asset that has
  // no file. The requested type is passed on to the resources but not checked for an extra.
  struct Resolver : AssetResolver {
    // Not owned, and null until the fixture's constructor sets it; resolve() must not fall through
    // to it before then.
    Resources* resources = nullptr;
    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> extras;
    std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override {
      const auto found = extras.find(path);
      return found != extras.end() ? found->second : resources->resolve(path, type);
    }
  } resolver;

  RenderFieldsFixture() {
    // Must happen before a scene is loaded, since the scene names this layer. It gets id 1, after
    // "Default" with id 0.
    engine.module_state<RenderWorld>().sorting_layers().set_layers({"interface"});
    // The path has to be set before it serves as the key below, and it must match the one written
    // in the scene.
    glass->set_path("Resources/Materials/glass");
    resolver.resources = &engine.resources();
    resolver.extras[glass->path()] = glass;
  }

  // Returns the folder's path so that the call can stand directly in the engine's initializer.
  static const std::string& write_assets(const test_support::TempFolder& root) {
    CpuImage atlas = CpuImage::filled(4, 2, {255, 0, 0, 255});
    fs::create_folders(root / "Resources/Sprites");
    fs::write_bytes(root / "Resources/Sprites/atlas.png", encode_png(atlas));
    fs::write_text(root / "Resources/Sprites/atlas.png.import.json",
                   R"({"slices": [{"name": "left", "rect": [0, 0, 2, 2]}, {"name": "right", "rect": [2, 0, 2, 2]}]})");
    return root.path();
  }
  static EngineConfig config_at(const std::string& path) {
    EngineConfig config;
    config.asset_root = path;
    return config;
  }
};

// Some values test the range of their field: the culling mask 4294967041 is 0xFFFFFF01 and does
// not fit a signed 32-bit integer, and sorting order 40000 does not fit a signed 16-bit one. The
// layer, sprite and material names must match what the fixture sets up.
constexpr const char* kRenderScene = R"({"format": 1, "roots": [
  {"name": "Camera", "components": [{"type": "Camera", "fields": {
    "orthographic_size": 2.5, "near_clip_plane": 0.5, "far_clip_plane": 100, "depth": 3,
    "rect": [0.25, 0, 0.5, 1], "culling_mask": 4294967041, "clear_flags": "Nothing",
    "background_color": [0.5, 0.25, 0.125, 1], "main": true}}]},
  {"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
    "sprite": {"asset": "Resources/Sprites/atlas"}, "color": [1, 0.5, 0.25, 0.75], "flip_x": true, "flip_y": false,
    "sorting_layer": "interface", "sorting_order": 40000, "mask_interaction": "VisibleInsideMask",
    "material": {"asset": "Resources/Materials/glass"}}}]},
  {"name": "Mask", "components": [{"type": "SpriteMask", "fields": {
    "sprite": {"asset": "Resources/Sprites/atlas#left"}, "alpha_cutoff": 0.5, "is_custom_range_active": true,
    "front_sorting_layer": "interface", "front_sorting_order": 125,
    "back_sorting_layer": "Default", "back_sorting_order": -3}}]},
  {"name": "Line", "components": [{"type": "LineRenderer", "fields": {
    "positions": [[0, 0, 0], [1, 2, 0], [3, 1, 0]], "start_width": 0.1, "end_width": 0.25,
    "start_color": [0, 0, 0, 0.2], "end_color": [0, 0, 0, 0], "use_world_space": false, "texture_mode": "Tile",
    "sorting_order": 50}}]},
  {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
    "duration": 2, "looping": false,
    "start_lifetime": {"mode": "TwoConstants", "constant_min": 0.5, "constant_max": 1.5},
    "start_speed": {"mode": "Constant", "constant_min": 3, "constant_max": 3},
    "start_size": {"mode": "TwoConstants", "constant_min": 0.25, "constant_max": 0.75},
    "start_rotation": {"mode": "Constant", "constant_min": 45, "constant_max": 45},
    "start_color": {"mode": "TwoColors", "color_min": [1, 0, 0, 1], "color_max": [0, 0, 1, 0.5]},
    "gravity_modifier": 0.5, "simulation_space": "World", "scaling_mode": "Hierarchy", "play_on_awake": false,
    "max_particles": 200, "use_unscaled_time": true, "rate_over_time": 300,
    "bursts": [{"time": 0, "count": 12}, {"time": 0.5, "count": 3}],
    "shape": {"type": "Circle", "radius": 0.5, "angle": 10, "box_size": [1, 2, 3]},
    "color_over_lifetime": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 1, 1, 0]}],
    "size_over_lifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0.25}],
    "sprite": {"asset": "Resources/Sprites/atlas#right"}, "random_seed": 42,
    "mask_interaction": "VisibleOutsideMask"}}]},
  {"name": "Label", "components": [{"type": "TextMesh", "fields": {
    "text": " 10", "font_size": 48, "character_size": 0.5, "anchor": "MiddleCenter", "alignment": "Center",
    "line_spacing": 1.25, "color": [0, 1, 0, 1], "rich_text": false, "sorting_order": 200}}]}]})";

TEST(RenderFields, SceneFileCarriesEveryRendererField) {
  RenderFieldsFixture fixture;
  testing::AuthoredRoundTrip round_trip(fixture.engine, fixture.resolver);
  // Stops the test on failure, as the lookups by name below would otherwise have no objects to
  // return.
  ASSERT_NE(round_trip.load(kRenderScene), nullptr);
  round_trip.expect_roots_round_trip();

  // The values land in the members they name.
  const auto* camera = fixture.engine.find("Camera")->get_component<Camera>();
  EXPECT_FLOAT_EQ(camera->near_clip_plane, 0.5f);
  EXPECT_FLOAT_EQ(camera->far_clip_plane, 100.0f);
  EXPECT_EQ(camera->rect, (Rect{0.25f, 0, 0.5f, 1}));
  EXPECT_EQ(camera->culling_mask, 0xFFFFFF01u);
  EXPECT_EQ(camera->clear_flags, Camera::ClearMode::Nothing);
  const auto* sprite = fixture.engine.find("Sprite")->get_component<SpriteRenderer>();
  EXPECT_TRUE(sprite->flip_x);
  EXPECT_FALSE(sprite->flip_y);
  // The file stores the layer by name and the component by id, so "interface" arrives as 1.
  EXPECT_EQ(sprite->sorting_layer_id, 1);
  // Compares pointers: the renderer must hold the very material from the resolver's extras, not an
  // equal copy.
  EXPECT_EQ(sprite->shared_material(), fixture.glass);
  // The glass material sets no mask override here, so the renderer's own choice stands.
  EXPECT_EQ(sprite->effective_mask_interaction(), MaskInteraction::VisibleInsideMask);
  const auto* mask = fixture.engine.find("Mask")->get_component<SpriteMask>();
  EXPECT_EQ(mask->front_sorting_layer_id, 1);
  EXPECT_EQ(mask->front_sorting_order, 125);
  EXPECT_EQ(mask->back_sorting_layer_id, 0);
  EXPECT_EQ(mask->back_sorting_order, -3);
  const auto* line = fixture.engine.find("Line")->get_component<LineRenderer>();
  EXPECT_EQ(line->get_position(1), (Vector3{1, 2, 0}));
  EXPECT_FLOAT_EQ(line->start_width, 0.1f);
  EXPECT_FLOAT_EQ(line->end_width, 0.25f);
  const auto* sparks = fixture.engine.find("Sparks")->get_component<ParticleSystem>();
  EXPECT_EQ(sparks->start_lifetime.mode, MinMaxFloat::Mode::TwoConstants);
  EXPECT_FLOAT_EQ(sparks->start_lifetime.constant_max, 1.5f);
  // Halfway between the keys 1 at time 0 and 0.25 at time 1, linear interpolation gives 1 - 0.75 /
  // 2 = 0.625.
  EXPECT_FLOAT_EQ(sparks->size_over_lifetime.evaluate(0.5f, 1.0f), 0.625f);
  // The member is an optional, so a seed that was never read would fail here too.
  EXPECT_EQ(sparks->random_seed, std::optional<std::uint64_t>(42));
  // The scene turns play_on_awake off, so loading must not start the system.
  EXPECT_FALSE(sparks->is_playing());
  const auto* label = fixture.engine.find("Label")->get_component<TextMesh>();
  EXPECT_EQ(label->anchor, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->alignment, TextAlignment::Center);
}

// Sprites of one image file share one texture, whichever way they are reached.
TEST(RenderFields, SpritesCutFromOneImageShareItsTexture) {
  RenderFieldsFixture fixture;
  testing::AuthoredRoundTrip round_trip(fixture.engine, fixture.resolver);
  ASSERT_NE(round_trip.load(kRenderScene), nullptr);
  // The three sprites are reached through different component types and paths: the whole image,
  // "#left" and "#right".
  const auto& whole = fixture.engine.find("Sprite")->get_component<SpriteRenderer>()->sprite;
  const auto& left = fixture.engine.find("Mask")->get_component<SpriteMask>()->sprite;
  const auto& right = fixture.engine.find("Sparks")->get_component<ParticleSystem>()->sprite;
  // The sprites are dereferenced below, so an unresolved one has to end the test here.
  ASSERT_TRUE(whole && left && right);
  EXPECT_EQ(left->texture(), whole->texture());
  EXPECT_EQ(right->texture(), whole->texture());
  // The slice keeps its place in the image: it starts 2 pixels in and is 2 wide.
  EXPECT_EQ(right->rect(), (Rect{2, 0, 2, 2}));
  EXPECT_EQ(right->path(), "Resources/Sprites/atlas#right");

  // A later lookup (an animation clip's sprite key) gets the same sprite.
  auto& lookup = fixture.engine.module_state<SpriteLookup>();
  // Pointer equality again: the lookup must return the existing sprite, not cut a second one.
  EXPECT_EQ(lookup.find(fixture.engine.resources(), "Resources/Sprites/atlas#left"), left);
  // An unknown path yields null.
  EXPECT_EQ(lookup.find(fixture.engine.resources(), "Resources/Sprites/missing"), nullptr);
}

}  // namespace
}  // namespace engine
