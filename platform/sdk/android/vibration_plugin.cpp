/*
 * Registers a fake class whose static methods log each request, and times the edge flash that a
 * vibration shows. The two vibrating handlers share ownership of the plug-in, which reads the
 * engine's clock through a reference, so the engine must outlive its use.
 */
#include "sdk/android/vibration_plugin.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine::sdk::android {

using engine::android::FakeClass;
using engine::android::NativeCall;
using engine::android::NativeValue;
using K = engine::android::NativeKind;

std::shared_ptr<VibrationPlugin> VibrationPlugin::install(engine::android::NativeRegistry& registry, Engine& engine) {
  auto plugin = std::make_shared<VibrationPlugin>(engine);
  FakeClass fake(kClassName);
  fake.static_method("Vibrate", {K::Int64}, K::Void,
                     [plugin](const NativeCall& call) {
                       log_info(fmt::format("Vibrate (stand-in): {} ms", call.arg<std::int64_t>(0)));
                       plugin->flash();
                       return NativeValue();
                     })
      .static_method("VibratePattern", {K::Int64Array}, K::Void,
                     [plugin](const NativeCall& call) {
                       log_info(fmt::format("Vibrate pattern (stand-in): [{}] ms",
                                            fmt::join(call.arg<std::vector<std::int64_t>>(0), ", ")));
                       plugin->flash();
                       return NativeValue();
                     })
      .static_method("Stop", {}, K::Void, [](const NativeCall&) {
        // The flash isn't touched here, so one already showing runs to its end.
        log_info("Vibration stopped (stand-in)");
        return NativeValue();
      });
  registry.add_class(std::move(fake));
  return plugin;
}

void VibrationPlugin::flash() { flash_until_ = engine_.time().unscaled_time_precise() + kFlashSeconds; }

bool VibrationPlugin::flash_visible() const { return engine_.time().unscaled_time_precise() < flash_until_; }

}  // namespace engine::sdk::android
