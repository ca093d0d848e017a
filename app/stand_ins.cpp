#include "stand_ins.hpp"

#include <nlohmann/json.hpp>

#include "engine/analytics/remote_settings.hpp"
#include "engine/android/native_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/io/file_system.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "sdk/android/android_stand_ins.hpp"

namespace app {
namespace {

nlohmann::json read_config(const engine::Engine& engine, std::string_view name) {
  const std::string path = engine::fs::join(engine.facts().asset_root(), "sdk/" + std::string(name));
  const auto text = engine::fs::read_text(path);
  if (!text) return nlohmann::json::object();
  return engine::parse_authored_json(*text, path).value_or(nlohmann::json::object());
}

}  // namespace

void attach_stand_ins(engine::Engine& engine) {
  engine.module_state<engine::sdk::ads::AdsSdk>().preset() =
      engine::sdk::ads::AdsPreset::from_json(read_config(engine, "ads_preset.json"));
  engine::sdk::android::install_android_stand_ins(
      engine.module_state<engine::android::NativeRegistry>(), engine,
      engine::sdk::android::AndroidStandInConfig::from_json(read_config(engine, "android.json")));
  engine.module_state<engine::analytics::RemoteSettings>();
}

}  // namespace app
