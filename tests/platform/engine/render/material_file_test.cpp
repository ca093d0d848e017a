/*
 * Checks how a material's JSON file turns into a Material, both as a loose file in the resource
 * folder and from inside a bundle. The fixture writes an atlas image, its slice description and
 * two material files into a temporary asset root, and the tests load them by path through the
 * engine's resources. One test also hands the material to a sprite renderer through a scene, to
 * show the shared reference and the mask override at work. Malformed files are tried one by one,
 * each with an engine of its own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/png_codec.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_writer.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Each value differs from what an empty file yields, so a member that gets ignored shows up as a
// failed check. The last two hex digits are alpha: 80 is 128, hence the expected 128/255.
constexpr const char* kGlass = R"({"shader": "glass", "color": [1, 0.5, 0.25, 0.8], "highlight_color": "#FFFFFF80",
  "texture": "Resources/Sprites/atlas#left", "mask_interaction": "VisibleOutsideMask"})";

// An asset root with an atlas cut into "left" and "right" and the material files.
class MaterialFileTest : public ::testing::Test {
 protected:
  // Members are initialized first, so the engine already exists when this body writes the files.
  // That is early enough because the tests load them later.
  MaterialFileTest() {
    fs::create_folders(root_ / "Resources/Sprites");
    fs::create_folders(root_ / "Resources/Materials");
    fs::write_bytes(root_ / "Resources/Sprites/atlas.png", encode_png(CpuImage::filled(4, 2, {255, 0, 0, 255})));
    fs::write_text(root_ / "Resources/Sprites/atlas.png.import.json",
                   R"({"slices": [{"name": "left", "rect": [0, 0, 2, 2]}, {"name": "right", "rect": [2, 0, 2, 2]}]})");
    fs::write_text(root_ / "Resources/Materials/Glass.mat.json", kGlass);
    fs::write_text(root_ / "Resources/Materials/Plain.mat.json", "{}");
  }

  EngineConfig config() const {
    EngineConfig config;
    config.asset_root = root_.path();
    return config;
  }

  // Must stay declared before engine_, whose initializer calls config() and so reads root_.path().
  // It is also destroyed after the engine.
  test_support::TempFolder root_;
  Engine engine_{config()};
};

TEST_F(MaterialFileTest, AFileCarriesEveryMaterialSettingAndARendererReferencesIt) {
  // Started before the first load, so the closing check covers both the loads and the scene.
  LogCapture capture;
  const auto glass = engine_.resources().load<Material>("Materials/Glass");
  ASSERT_TRUE(glass);
  EXPECT_EQ(glass->name(), "Glass");
  EXPECT_EQ(glass->path(), "Resources/Materials/Glass");
  EXPECT_EQ(glass->shader(), render::ShaderKind::Glass);
  EXPECT_EQ(glass->color(), (Color{1, 0.5f, 0.25f, 0.8f}));
  EXPECT_EQ(glass->highlight_color(), (Color{1, 1, 1, 128.0f / 255.0f}));
  const auto atlas = engine_.module_state<SpriteLookup>().find(engine_.resources(), "Resources/Sprites/atlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(glass->texture(), atlas->texture()) << "the image's one texture";
  EXPECT_EQ(glass->mask_override(), Material::MaskOverride::VisibleOutside);

  const auto plain = engine_.resources().load<Material>("Materials/Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->shader(), render::ShaderKind::Sprite);
  EXPECT_EQ(plain->color(), Color::white());
  EXPECT_EQ(plain->highlight_color(), Color::clear());
  EXPECT_EQ(plain->texture(), nullptr);
  EXPECT_EQ(plain->mask_override(), Material::MaskOverride::Inherit);

  // The renderer asks for the inside of the mask and the material for the outside, so the result
  // tells which of them won.
  const auto scene = nlohmann::json::parse(R"({"format": 1, "roots": [{"name": "Cup", "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Resources/Sprites/atlas"},
       "mask_interaction": "VisibleInsideMask", "material": {"asset": "Resources/Materials/Glass"}}}]}]})");
  ASSERT_TRUE(populate_scene(scene, "Cup.scene.json", engine_, engine_.active_scene(), engine_.resources()));
  const auto* cup = engine_.find("Cup")->get_component<SpriteRenderer>();
  EXPECT_EQ(cup->shared_material(), glass) << "one shared asset";
  EXPECT_EQ(cup->effective_mask_interaction(), MaskInteraction::VisibleOutsideMask) << "the material's override wins";
  // The streamed message is evaluated only when the check fails, and then there is a record for
  // front() to return.
  EXPECT_TRUE(capture.records().empty()) << capture.records().front().message;
}

TEST_F(MaterialFileTest, ABadFileLogsOneErrorNamingTheProblemAndLoadsNothing) {
  struct Case {
    const char* json;
    const char* problem;
  };
  const Case cases[] = {
      {"[1]", "the root is not an object"},
      {R"({"shader": "Unlit/Shiny"})", "shader: unknown shader 'Unlit/Shiny'"},
      {R"({"shader": 3})", "'shader' is not a string"},
      {R"({"color": [1, 0]})", "color: expected [r, g, b, a]"},
      {R"({"highlight_color": "#12"})", "highlight_color: expected"},
      {R"({"texture": "Resources/Sprites/missing"})", "texture: no sprite at 'Resources/Sprites/missing'"},
      {R"({"mask_interaction": "Inside"})", "mask_interaction: 'Inside' is not None"},
      {R"({"colour": [1, 1, 1]})", "unknown member 'colour'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    fs::write_text(root_ / "Resources/Materials/Bad.mat.json", c.json);
    // All cases reuse one path, so a new engine keeps an earlier case's load from influencing this
    // one.
    Engine engine(config());
    // Created after the engine, so the count below covers the load and not anything logged during
    // startup.
    LogCapture capture;
    EXPECT_FALSE(engine.resources().load<Material>("Materials/Bad"));
    ASSERT_EQ(capture.count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "Material 'Resources/Materials/Bad': "));
    EXPECT_TRUE(capture.contains(LogLevel::Error, c.problem)) << capture.records().front().message;
  }
}

TEST_F(MaterialFileTest, ABundleCarriesAMaterialWhoseTextureResolvesThroughTheResources) {
  BundleWriter writer("kitchen.content");
  // The length stops before the terminating zero, which is not part of the JSON.
  writer.add(BundleAssetType::Authored, "glass", "mat.json",
             std::vector<std::uint8_t>(kGlass, kGlass + std::char_traits<char>::length(kGlass)));
  const auto bundle = Bundle::load_from_memory(engine_, writer.finish(), "test");
  ASSERT_TRUE(bundle);
  const auto glass = bundle->load_asset<Material>("glass");
  ASSERT_TRUE(glass);
  // The path joins the writer's name and the asset's name; the "test" label given to
  // load_from_memory plays no part.
  EXPECT_EQ(glass->path(), "kitchen.content/glass");
  EXPECT_EQ(glass->shader(), render::ShaderKind::Glass);
  // Only the material was added to the bundle, so its texture has to come from the asset root.
  const auto atlas = engine_.module_state<SpriteLookup>().find(engine_.resources(), "Resources/Sprites/atlas#left");
  EXPECT_EQ(glass->texture(), atlas->texture());
}

}  // namespace
}  // namespace engine
