#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/android/native_registry.hpp"

namespace engine {
class Engine;
}

namespace engine::sdk::android {

// The vibration plug-in: static Vibrate(int64 ms), VibratePattern(int64[])
// and Stop(), each logged; a vibration shows a short edge flash, readable as
// state (the window may draw it).
class VibrationPlugin {
 public:
  static constexpr std::string_view kClassName = "vuv.ivuriroruv.uzorevidurireve.Dezazevuv";
  static constexpr double kFlashSeconds = 0.15;

  static std::shared_ptr<VibrationPlugin> install(engine::android::NativeRegistry& registry, Engine& engine);
  explicit VibrationPlugin(Engine& engine) : engine_(engine) {}

  // Whether the edge flash shows now (unscaled time).
  bool flash_visible() const;

 private:
  void flash();

  Engine& engine_;
  double flash_until_ = -1;
};

}  // namespace engine::sdk::android
