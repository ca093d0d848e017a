/*
 * Checks how build settings text is parsed and how its layer names reach an engine. Both tests
 * parse literals first, good and bad, then write a BuildSettings.json into a temporary folder and
 * build an engine from it. Sorting layers are picked up by the engine itself through
 * load_build_list, while layer names are read beforehand with read_build_layers and handed over in
 * the config.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scenes/build_settings.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

TEST(BuildSettings, SortingLayersAreOptionalNamesAndReachTheRenderWorld) {
  const auto without = BuildSettings::parse(R"({"scenes": []})", nullptr);
  ASSERT_TRUE(without);
  EXPECT_TRUE(without->sorting_layers().empty());
  // A value that is no array and an array with one element that is no string fail alike: the parse
  // gives nothing and the same message.
  for (const char* bad : {R"({"scenes": [], "sorting_layers": "interface"})",
                          R"({"scenes": [], "sorting_layers": ["interface", 3]})"}) {
    SCOPED_TRACE(bad);
    std::string error;
    EXPECT_FALSE(BuildSettings::parse(bad, &error));
    EXPECT_EQ(error, "\"sorting_layers\" must be an array of names");
  }

  test_support::TempFolder root;
  fs::write_text(root / "BuildSettings.json", R"({"scenes": [], "sorting_layers": ["layer0", "interface"]})");
  EngineConfig config;
  config.asset_root = root.path();
  config.load_build_list = true;
  Engine engine(config);
  SortingLayers& layers = engine.module_state<RenderWorld>().sorting_layers();
  // "Default" takes id 0 ahead of the listed names, so two names make three layers and
  // "interface", second in the list, gets id 2.
  EXPECT_EQ(layers.count(), 3);
  EXPECT_EQ(layers.id_of("Default"), 0);
  EXPECT_EQ(layers.id_of("interface"), 2);
}

TEST(BuildSettings, LayersMapNumbersToNamesAndConfigureAnEngine) {
  const auto parsed =
      BuildSettings::parse(R"({"scenes": [], "layers": {"5": "UI", "0": "Default", "4": "Water"}})", nullptr);
  ASSERT_TRUE(parsed);
  // The entry "0": "Default" is accepted but left out of the map, which holds just the named
  // layers from 1 up.
  EXPECT_EQ(parsed->layers(), (BuildSettings::LayerNames{{4, "Water"}, {5, "UI"}}));
  EXPECT_TRUE(BuildSettings::parse(R"({"scenes": []})", nullptr)->layers().empty());
  for (const char* bad : {
           R"(["Water"])",                      // not a table
           R"({"32": "Far"})",                  // beyond the 32 layers
           R"({"-1": "Below"})",
           R"({"4x": "Water"})",
           R"({"4": ""})",
           R"({"4": 4})",
           R"({"0": "Ground"})",                // 0 stays "Default"
           R"({"3": "Default"})",
           R"({"4": "Water", "6": "Water"})",   // one name, one layer
           R"({"4": "Water", "04": "Sea"})",    // one layer, one name
       }) {
    SCOPED_TRACE(bad);
    std::string error;
    // The table is spliced in as the value of "layers", so the rest of the text stays valid and
    // the failure must come from the table.
    EXPECT_FALSE(BuildSettings::parse(std::string(R"({"scenes": [], "layers": )") + bad + "}", &error));
    EXPECT_NE(error.find("\"layers\" must map layer numbers 1 to 31"), std::string::npos) << error;
  }

  test_support::TempFolder root;
  fs::write_text(root / "BuildSettings.json", R"({"scenes": [], "layers": {"4": "Water"}})");
  EXPECT_EQ(read_build_layers(root.path()), (BuildSettings::LayerNames{{4, "Water"}}));
  // A folder that does not exist gives an empty map, so a caller needs no check beforehand.
  EXPECT_TRUE(read_build_layers(root / "missing").empty());
  EngineConfig config;
  config.layer_names = read_build_layers(root.path());
  Engine engine(config);
  EXPECT_EQ(engine.name_to_layer("Water"), 4);
  EXPECT_EQ(engine.layer_to_name(4), "Water");
}

}  // namespace
}  // namespace engine
