#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/ui/ui_system.hpp"
#include "registration.hpp"
#include "support/temp_folder.hpp"

namespace app_testing {

// The shipped game booted headless as the executables boot it: the render
// step over the null backend (so the UI lays out and hit-tests) and the
// service layer's start-up hooks; `start_scene` replaces the boot scene as
// `--scene` does.
class ShippedGame : public ::testing::Test {
 protected:
  explicit ShippedGame(const std::string& start_scene = {})
      : engine_(Config(data_.path(), start_scene)),
        render_(engine_, std::make_shared<engine::render::NullBackend>()) {
    engine_.module_state<engine::ui::UiSystem>().attach(render_);
    app::attach_services(engine_);
  }
  static engine::EngineConfig Config(const std::string& data, const std::string& start_scene) {
    engine::EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;
    config.layer_names = engine::read_build_layers(config.asset_root);
    config.persistent_data_path = data;
    config.start_scene = start_scene;
    return config;
  }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  engine::render::RenderSystem render_;
  engine::InputInjector input_{engine_};
};

}  // namespace app_testing
