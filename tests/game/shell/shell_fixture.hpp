#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log_capture.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/scene_offer.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/temp_folder.hpp"
#include "support/code_scenes.hpp"

namespace KWO::testing {

inline constexpr double kDt = 0.1;

using CodeScenes = test_support::CodeScenes;

// Which art the test engine finds besides tests/data/shell.
enum class GeneratedArt { Found, LeftOut };

inline engine::EngineConfig ShellConfig(const std::string& data_folder, GeneratedArt art = GeneratedArt::Found) {
  engine::EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/shell";
  if (art == GeneratedArt::LeftOut) config.generated_asset_root.clear();
  config.load_build_list = true;
  config.persistent_data_path = data_folder;
  return config;
}

// One engine per test over tests/data/shell (the boot scene, the menu, the
// map, the cook book and some dishes in the build list) with the service
// core installed, no start-up hooks, booted in "InitScene", and the shell's
// two sounds known to localization. Frames step by kDt. Without the build's
// generated art, only the clips a test adds are known by their names.
class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(GeneratedArt art = GeneratedArt::Found) : engine_(ShellConfig(data_.path(), art)) {
    engine_.scenes().set_content_loader(scenes_);
    InstallServiceCore(engine_, no_hooks_);
    engine_.step();
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
    LocalizationManager::AddSound(engine::make_silence("ikonka", 0.3, 48000, 1), false);
    LocalizationManager::AddSound(engine::make_silence("Loop 14 song", 2, 48000, 1), false);
  }

  void Step(int frames = 1) { engine_.step_frames(frames, kDt); }
  std::string Active() { return engine_.scenes().active().name(); }
  double Now() const { return engine_.time().time_precise(); }
  // Loads the scene directly (no transition); its objects exist after the call.
  void Load(const std::string& scene) {
    engine_.scenes().load(scene);
    Step();
  }
  // Steps until no transition runs.
  void RunTransition(int frames = 200) {
    for (int i = 0; i < frames && SceneLoaderBase::IsLoadingLevel(); ++i) Step();
  }
  // An object made inactive, so its components wake once set up.
  engine::SceneObject& Inactive(const std::string& name) {
    engine::SceneObject& object = engine_.create_object(name);
    object.set_active(false);
    return object;
  }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  std::shared_ptr<CodeScenes> scenes_ = std::make_shared<CodeScenes>();
  StartupHookTable no_hooks_;
};

}  // namespace KWO::testing
