#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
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

}  // namespace pizza_testing
