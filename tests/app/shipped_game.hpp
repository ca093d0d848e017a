#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/android/native_registry.hpp"
#include "engine/core/scene_object.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/ui_system.hpp"
#include "registration.hpp"
#include "sdk/android/android_stand_ins.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/temp_folder.hpp"

namespace app_testing {

// The shipped game booted headless as the executables boot it: the render
// step over the null backend (so the UI lays out and hit-tests) and the
// service layer's start-up hooks; `start_scene` replaces the boot scene as
// `--scene` does. Frames step by kDt.
class ShippedGame : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  explicit ShippedGame(const std::string& start_scene = {})
      : offers_left_out_(start_scene.empty() ? nullptr : std::make_unique<KWO::SceneOffersLeftOut>()),
        engine_(Config(data_.path(), start_scene)),
        render_(engine_, std::make_shared<engine::render::NullBackend>()) {
    engine_.module_state<engine::ui::UiSystem>().attach(render_);
    // The plug-ins answer at once, as the shipped stand-in settings have them.
    engine::sdk::android::install_android_stand_ins(engine_.module_state<engine::android::NativeRegistry>(), engine_,
                                                    {.delivery = engine::android::DeliveryMode::Synchronous});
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

  std::string Active() { return engine_.scenes().active().name(); }
  // By name, active or not.
  engine::SceneObject& Object(std::string_view name) {
    engine::SceneObject* found = nullptr;
    engine_.for_each_object([&](engine::SceneObject& object) {
      if (found == nullptr && object.name() == name) found = &object;
    });
    if (found == nullptr) throw std::logic_error("no " + std::string(name));
    return *found;
  }
  template <class T>
  T& Script(std::string_view name) {
    return *Object(name).get_component<T>();
  }
  // Steps until `scene` is active and no transition runs.
  bool ArriveAt(const std::string& scene) {
    return engine_.step_until([&] { return Active() == scene && !KWO::SceneLoaderBase::IsLoadingLevel(); }, 600);
  }
  // The fade still covers a scene (and takes taps) while it clears after the load.
  bool FadeGone() {
    return engine_.step_until([&] { return engine_.find("FadeScreen(Clone)") == nullptr; }, 120);
  }
  void Step(int frames = 1) { engine_.step_frames(frames, kDt); }
  // The ads manager exists 5 s after the start; before that the interstitial
  // asked for on leaving a play scene is an error.
  void WaitForTheAdsManager() { Step(static_cast<int>(6 / kDt)); }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  // Booted straight into a scene, the game runs without its scene offers, as `--scene` does.
  std::unique_ptr<KWO::SceneOffersLeftOut> offers_left_out_;
  engine::Engine engine_;
  engine::render::RenderSystem render_;
  engine::InputInjector input_{engine_};
};

}  // namespace app_testing
