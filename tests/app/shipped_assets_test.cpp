#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/asset_kinds.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/code_scenes.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

EngineConfig ShippedConfig(const test_support::TempFolder& data) {
  EngineConfig config;
  config.asset_root = GAME_ASSET_ROOT;
  config.load_build_list = true;
  config.layer_names = read_build_layers(config.asset_root);
  config.persistent_data_path = data.path();
  return config;
}

// The warnings, errors, asserts and exceptions captured so far, as
// "<context>: <message>". Information lines are a scene's normal talk (a scene
// id, a step name).
std::vector<std::string> Problems(const LogCapture& capture, std::string_view context) {
  std::vector<std::string> problems;
  for (const LogRecord& record : capture.records()) {
    if (record.level != LogLevel::Info) problems.push_back(fmt::format("{}: {}", context, record.message));
  }
  return problems;
}

// Loads every scene of the build list in turn, one frame each, and gives the
// problems each logged while it loaded and started.
std::vector<std::string> ProblemsLoadingEveryScene(Engine& engine, LogCapture& capture) {
  SceneManager& scenes = engine.scenes();
  std::vector<std::string> problems;
  for (int i = 0; i < scenes.build_count(); ++i) {
    const auto& entry = scenes.build_settings()->entry(i);
    SCOPED_TRACE(entry.name);
    EXPECT_TRUE(fs::file_exists(fs::join(GAME_ASSET_ROOT, entry.file)));
    capture.clear();
    scenes.load(entry.name);
    engine.step();
    EXPECT_EQ(scenes.active().name(), entry.name);
    // A scene that leaves at once (the eating scene without a dish) finishes its transition first.
    engine.step_until([] { return !KWO::SceneLoaderBase::IsLoadingLevel(); }, 600);
    for (std::string& problem : Problems(capture, entry.name)) problems.push_back(std::move(problem));
  }
  return problems;
}

// Authored data stays valid as it grows: every file under assets/ is of a
// known kind and loads without a problem, and every scene of the build list
// loads. The scenes' game code finds the service layer it runs on (without
// the start-up hooks, so the boot scene stays until the test moves on).
TEST(ShippedAssetsTest, EveryFileAndSceneLoadsWithoutProblems) {
  const test_support::TempFolder data;
  LogCapture capture;
  const KWO::SceneOffersLeftOut offers_left_out;  // scenes load straight by name
  Engine engine(ShippedConfig(data));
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
  EXPECT_EQ(Problems(capture, "assets"), std::vector<std::string>{});
  ASSERT_GT(engine.scenes().build_count(), 0);
  EXPECT_EQ(engine.scenes().build_name_at(0), "InitScene");
  engine.step();
  // Entered without a dish, the eating scene says so and goes back to the map.
  EXPECT_EQ(ProblemsLoadingEveryScene(engine, capture),
            std::vector<std::string>{"Eating: EatingController: no dish to eat"});
}

// Scenes that talk while they start pass; a warning, an error or an exception
// fails the scene that logged it.
TEST(ShippedAssetsTest, OnlyWarningsErrorsAndExceptionsFailAScene) {
  const test_support::TempFolder data;
  LogCapture capture;
  Engine engine(ShippedConfig(data));
  auto scenes = std::make_shared<test_support::CodeScenes>();
  scenes->builders["MainMenu"] = [](Engine&) { log_info("step: intro"); };
  scenes->builders["Map"] = [](Engine&) { log_warning("no path"); };
  scenes->builders["Blin"] = [](Engine&) { log_exception(std::runtime_error("pot missing")); };
  engine.scenes().set_content_loader(scenes);
  engine.step();
  const std::vector<std::string> problems = ProblemsLoadingEveryScene(engine, capture);
  ASSERT_EQ(problems.size(), 2u) << fmt::format("{}", fmt::join(problems, "\n"));
  EXPECT_EQ(problems[0], "Map: no path");
  EXPECT_TRUE(problems[1].starts_with("Blin: ")) << problems[1];
  EXPECT_NE(problems[1].find("pot missing"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace engine
