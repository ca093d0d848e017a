#include "stand_ins.hpp"

#include <nlohmann/json.hpp>

#include "engine/analytics/remote_settings.hpp"
#include "engine/android/native_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/io/file_system.hpp"
#include "engine/web/web_services.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "sdk/android/android_stand_ins.hpp"
#include "sdk/overlay/stand_in_overlay.hpp"

namespace app {
namespace {

// Looks under the asset root, so "android.json" is read from sdk/android.json. An unreadable file
// and a failed parse both give an empty object, so callers need no error path.
nlohmann::json read_config(const engine::Engine& engine, std::string_view name) {
  const std::string path = engine::fs::join(engine.facts().asset_root(), "sdk/" + std::string(name));
  const auto text = engine::fs::read_text(path);
  if (!text) return nlohmann::json::object();
  return engine::parse_authored_json(*text, path).value_or(nlohmann::json::object());
}

// The host attachment with the placeholders drawn over its render system.
class StandInAttachment final : public engine::Attachment {
 public:
  StandInAttachment(std::unique_ptr<engine::Attachment> host, engine::Engine& engine,
                    engine::render::RenderSystem& render,
                    std::shared_ptr<const engine::sdk::android::VibrationPlugin> vibration)
      : host_(std::move(host)),
        overlay_(engine, render, engine.module_state<engine::sdk::ads::AdsSdk>(), std::move(vibration)) {}

  void after_frame() override { host_->after_frame(); }

 private:
  // The overlay uses a render system that the host owns. Members are destroyed in reverse order,
  // so the host must stay declared first.
  std::unique_ptr<engine::Attachment> host_;
  engine::sdk::StandInOverlay overlay_;  // after the host: goes first
};

}  // namespace

std::unique_ptr<engine::Attachment> attach_stand_ins(engine::Engine& engine, engine::render::RenderSystem& render,
                                                     std::unique_ptr<engine::Attachment> host) {
  engine::sdk::ads::AdsSdk& ads = engine.module_state<engine::sdk::ads::AdsSdk>();
  ads.preset() = engine::sdk::ads::AdsPreset::from_json(read_config(engine, "ads_preset.json"));
  ads.settings() = engine::sdk::ads::AdsSettings::from_json(read_config(engine, "ads_settings.json"));
  const auto android = engine::sdk::android::install_android_stand_ins(
      engine.module_state<engine::android::NativeRegistry>(), engine,
      engine::sdk::android::AndroidStandInConfig::from_json(read_config(engine, "android.json")));
  // The returned references are dropped: these two calls are made only so that the states get
  // built.
  engine.module_state<engine::analytics::RemoteSettings>();
  engine.module_state<engine::web::WebServices>();
  // Moving the pointer does not move the host itself, so `render` still refers to a live object
  // inside it.
  return std::make_unique<StandInAttachment>(std::move(host), engine, render, android.vibration);
}

}  // namespace app
