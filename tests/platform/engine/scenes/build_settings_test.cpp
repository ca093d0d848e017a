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
  EXPECT_EQ(layers.count(), 3);
  EXPECT_EQ(layers.id_of("Default"), 0);
  EXPECT_EQ(layers.id_of("interface"), 2);
}

}  // namespace
}  // namespace engine
