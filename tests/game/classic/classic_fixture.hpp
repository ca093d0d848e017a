#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/log/log_capture.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "engine/render/camera.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/temp_folder.hpp"

namespace classic_testing {

// The shipped assets with the service core (no start-up hooks) and English
// localization over the placeholder sounds; scenes load directly by name and
// frames step at 60 per second. Input goes through the injector.
class ClassicTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  ClassicTest() : engine_(Config(data_.path())) {
    KWO::InstallServiceCore(engine_, no_hooks_);
    engine_.step();
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
  }

  static engine::EngineConfig Config(const std::string& data) {
    engine::EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;
    config.layer_names = engine::read_build_layers(config.asset_root);
    config.persistent_data_path = data;
    config.default_dt = kDt;
    return config;
  }

  // Loads the scene without a transition: the load's frame creates its
  // objects, the next one starts them.
  void Load(const std::string& scene) {
    engine_.scenes().load(scene);
    Step(2);
  }
  void Step(int frames = 1) { engine_.step_frames(frames, kDt); }
  double Now() const { return engine_.time().time_precise(); }
  bool Switching() const { return KWO::SceneLoaderBase::IsLoadingLevel(); }
  std::string Active() { return engine_.scenes().active().name(); }
  engine::SceneObject& Find(const std::string& name) {
    auto* found = engine_.find(name);
    if (!found) throw std::runtime_error("no object " + name);
    return *found;
  }
  // A world point through the main camera, in screen pixels.
  engine::Vector2 Screen(engine::Vector3 world) const {
    const auto screen = engine::Camera::main_camera()->world_to_screen(world);
    return {screen.x, screen.y};
  }
  void Tap(engine::Vector3 world) {
    input_.press(Screen(world));
    Step();
    input_.release(Screen(world));
    Step();
  }
  int Count(engine::LogLevel level) const {
    int count = 0;
    for (const auto& record : log_.records()) count += record.level == level ? 1 : 0;
    return count;
  }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  // Scenes load straight by name, so the game's scene offers stay out.
  KWO::SceneOffersLeftOut offers_left_out_;
  engine::Engine engine_;
  KWO::StartupHookTable no_hooks_;
  engine::InputInjector input_{engine_};
};

}  // namespace classic_testing
