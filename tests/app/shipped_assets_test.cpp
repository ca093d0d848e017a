#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/asset_kinds.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Authored data stays valid as it grows: every file under assets/ is of a
// known kind and loads without a message, and every scene of the build list
// loads. The scenes' game code finds the service layer it runs on (without
// the start-up hooks, so the boot scene stays until the test moves on).
TEST(ShippedAssetsTest, EveryFileAndSceneLoadsWithoutMessages) {
  EngineConfig config;
  config.asset_root = GAME_ASSET_ROOT;
  config.load_build_list = true;
  config.layer_names = read_build_layers(config.asset_root);
  const test_support::TempFolder data;
  config.persistent_data_path = data.path();
  LogCapture capture;
  Engine engine(config);
  const KWO::StartupHookTable no_hooks;
  KWO::InstallServiceCore(engine, no_hooks);
  KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                       KWO::Languages::Language::English);
  capture.clear();  // the service layer's own start-up notes
  const std::filesystem::path root(GAME_ASSET_ROOT);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    SCOPED_TRACE(relative);
    const std::string name = fs::file_name(relative);
    ASSERT_TRUE(find_asset_kind(name) || engine.resources().loaders().find_by_suffix(name)) << "a file of no known kind";
    if (engine.resources().is_loadable(name)) {
      EXPECT_NE(engine.resources().load_file(relative), nullptr);
    }
  }
  SceneManager& scenes = engine.scenes();
  ASSERT_GT(scenes.build_count(), 0);
  EXPECT_EQ(scenes.build_name_at(0), "InitScene");
  engine.step();
  for (int i = 0; i < scenes.build_count(); ++i) {
    const auto& entry = scenes.build_settings()->entry(i);
    SCOPED_TRACE(entry.name);
    EXPECT_TRUE(fs::file_exists(fs::join(GAME_ASSET_ROOT, entry.file)));
    scenes.load(entry.name);
    engine.step();
    EXPECT_EQ(scenes.active().name(), entry.name);
  }
  EXPECT_TRUE(capture.records().empty()) << capture.records().front().message;
}

}  // namespace
}  // namespace engine
