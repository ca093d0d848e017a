#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/core/life_token.hpp"
#include "engine/input/input_system.hpp"
#include "sdk/ads/ad_manager.hpp"
#include "sdk/ads/ad_presentation.hpp"
#include "sdk/ads/ads_preset.hpp"
#include "sdk/ads/impression_ledger.hpp"

namespace engine {
class Engine;
}

namespace engine::sdk::ads {

struct AdsSettings {
  bool debug_mode = false;
  Consent consent = Consent::Undefined;
  bool tagged_audience = false;
  double banner_refresh_interval = 30;  // unscaled seconds
  std::string sdk_name = "Mediation (stand-in)";
  std::string sdk_version = "1.0.0";
  double interstitial_interval = 0;  // unscaled seconds
  bool allow_interstitial_when_rewarded_cheaper = false;
  bool muted_ad_sounds = false;

  // The authored settings (assets/sdk/ads_settings.json in the app), by the
  // field names above with consent by name; the preset's tolerant rules.
  static AdsSettings from_json(const nlohmann::json& json);
};

// The ads mediation SDK stand-in of one engine: shared settings, the manager
// builder over the preset, the managers, what is on screen, and test
// controls. Time is the engine's unscaled time (tests step the engine);
// managers advance at the start of each frame. Main thread only.
class AdsSdk {
 public:
  enum class BuildFailure { None, NotSupported, Other };

  // Preset defaults; the ledger in <persistent data>/sdk/ads_state.json.
  explicit AdsSdk(Engine& engine);
  AdsSdk(Engine& engine, AdsPreset preset, std::string ledger_file);
  ~AdsSdk();
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;

  AdsSettings& settings() { return settings_; }
  void restart_interstitial_interval();
  // Whether the interstitial interval has passed since the last restart.
  bool interstitial_interval_passed() const;
  void validate_integration();
  void open_debugger(int manager_index);
  void close_debugger();

  // The builder: its preset (formats, manager ids, banner size, timings) and
  // build(). Building works under the Editor, Android and IPhonePlayer
  // profiles and throws AdsNotSupportedError elsewhere. Index 0 builds the
  // main manager; the init listener is queued like any event.
  AdsPreset& preset() { return preset_; }
  AdManager& build(const std::vector<AdType>& enabled_types, int manager_id_index, MediationExtras extras,
                   std::function<void()> init_listener = {});
  AdManager* manager() const { return main_; }

  const AdPresentation& presentation() const { return presentation_; }

  // Test controls.
  void make_build_throw(BuildFailure failure) { build_failure_ = failure; }
  // Raises the engine's application-pause callbacks around full-screen ads.
  void set_pause_around_full_screen(bool enabled) { pause_around_full_screen_ = enabled; }
  int call_count(std::string_view call) const;

  // For the managers.
  Engine& engine() { return engine_; }
  double now() const;
  void post(std::function<void()> action);
  ImpressionMeta count_impression();
  void count_call(std::string_view call);
  AdPresentation& presentation_state() { return presentation_; }
  // Shows a full-screen panel and takes the pointer from the game until
  // close_panel().
  void open_panel(FullScreenPanel panel);
  void close_panel();
  bool pause_around_full_screen() const { return pause_around_full_screen_; }

 private:
  void tick();
  // A captured pointer event: a release on the shown close button closes the ad.
  void on_captured_pointer(const InputEvent& event);

  Engine& engine_;
  AdsPreset preset_;
  ImpressionLedger ledger_;
  AdsSettings settings_;
  std::optional<double> interstitial_restart_;
  std::vector<std::unique_ptr<AdManager>> managers_;
  AdManager* main_ = nullptr;
  AdPresentation presentation_;
  BuildFailure build_failure_ = BuildFailure::None;
  bool pause_around_full_screen_ = false;
  std::map<std::string, int, std::less<>> calls_;
  std::shared_ptr<const InputSystem::PointerCapture> capture_;  // while a panel shows
  LifeTokenPtr life_ = std::make_shared<LifeToken>();
  FrameHooks::HookId hook_ = 0;
};

}  // namespace engine::sdk::ads
