/*
 * Builds the engine through the run loop, as the executables do, and checks that layer names give
 * the right numbers wherever they are used: in lookups both ways, in a scene read from JSON and in
 * collision pairs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/run_loop.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/physics2d/physics_settings_asset.hpp"
#include "engine/resources/resources.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// The executables' engine knows the layers of the shipped BuildSettings.json:
// scene files and the 2D collision matrix name them.
TEST(ExecutableLayersTest, TheShippedLayerTableNamesTheLayersOfTheGamesEngine) {
  // Declared before the loop, so the folder object outlives the engine that works in it.
  const test_support::TempFolder data;
  LaunchOptions options;
  options.data_dir = data.path();
  RunLoop loop(options, {});
  Engine& engine = loop.engine();
  struct Row {
    const char* name;
    int layer;
  };
  // Number 3 is absent, so a table that merely counted its names would put Water at 3 and fail.
  for (const Row& row : {Row{"Default", 0}, Row{"TransparentFX", 1}, Row{"Ignore Raycast", 2}, Row{"Water", 4},
                         Row{"UI", 5}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine.name_to_layer(row.name), row.layer);
    EXPECT_EQ(engine.layer_to_name(row.layer), row.name);
  }

  // Starts just before the scene is read, so the single record expected below belongs to Lava and
  // Water passes silently.
  LogCapture capture;
  const auto scene = nlohmann::json::parse(R"({"format": 1, "roots": [
      {"name": "Pond", "layer": "Water"}, {"name": "Lake", "layer": "Lava"}]})");
  ASSERT_TRUE(populate_scene(scene, "Pond.scene.json", engine, engine.active_scene(), engine.resources()));
  EXPECT_EQ(engine.find("Pond")->layer(), 4);
  EXPECT_EQ(engine.find("Lake")->layer(), 0);
  EXPECT_EQ(capture.records().size(), 1u);
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "unknown layer \"Lava\""));

  PhysicsSettingsAsset2D authored;
  authored.ignored_layer_pairs = {{"Water", "UI"}};
  const PhysicsSettings2D settings = authored.to_settings(engine);
  // The named pair becomes layers 4 and 5; Water against itself shows that other pairs stay on.
  EXPECT_FALSE(settings.layers_collide(4, 5));
  EXPECT_TRUE(settings.layers_collide(4, 4));
}

}  // namespace
}  // namespace engine
