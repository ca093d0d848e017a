#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/temp_folder.hpp"

namespace pizza_testing {

inline constexpr double kDt = 0.1;

inline engine::EngineConfig PizzaConfig(const std::string& data_folder) {
  engine::EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/pizza";
  config.persistent_data_path = data_folder;
  return config;
}

// One engine per test over tests/data/pizza with a fresh data folder (preferences and persistent files); logs captured.
class PizzaTest : public ::testing::Test {
 protected:
  PizzaTest() : engine_(PizzaConfig(data_.path())) { engine_.facts().paths().set_data_dir(data_.path()); }

  void Step(int frames = 1) { engine_.step_frames(frames, kDt); }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
};

// With the service core installed (no start-up hooks) and localization ready
// for clips that tests add.
class KitchenAudioTest : public PizzaTest {
 protected:
  KitchenAudioTest() {
    KWO::InstallServiceCore(engine_, no_hooks_);
    Step();
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
  }
  static void AddClip(const std::string& name, double seconds) {
    KWO::LocalizationManager::AddSound(engine::make_silence(name, seconds, 48000, 1), false);
  }

  KWO::StartupHookTable no_hooks_;
};

}  // namespace pizza_testing
