#include "sdk/ads/ads_sdk.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/render/render_world.hpp"

namespace engine::sdk::ads {
namespace {

bool has_ads(Platform platform) {
  return platform == Platform::Editor || platform == Platform::Android || platform == Platform::IPhonePlayer;
}

}  // namespace

AdsSdk::AdsSdk(Engine& engine)
    : AdsSdk(engine, {}, fs::join(engine.facts().persistent_data_path(), "sdk/ads_state.json")) {}

AdsSdk::AdsSdk(Engine& engine, AdsPreset preset, std::string ledger_file)
    : engine_(engine), preset_(std::move(preset)), ledger_(std::move(ledger_file)) {
  // The callback captures this, so the id is kept for the destructor to remove the hook.
  hook_ = engine_.hooks().add(FramePhase::FrameStart, [this] { tick(); });
}

AdsSdk::~AdsSdk() {
  // Actions from post() are bound to this token and may still be queued, so it is marked dead
  // before the members are destroyed.
  life_->alive = false;
  engine_.hooks().remove(hook_);
}

double AdsSdk::now() const { return engine_.time().unscaled_time_precise(); }

void AdsSdk::post(std::function<void()> action) {
  engine_.main_thread_queue().post(Delegate<void()>::bind(life_, std::move(action), this));
}

void AdsSdk::restart_interstitial_interval() { interstitial_restart_ = now(); }

bool AdsSdk::interstitial_interval_passed() const {
  // Without a restart there is no start time and the interval counts as passed. With a restart at
  // 100 and an interval of 30, a call at 120 compares 20 elapsed seconds with 30.
  return !interstitial_restart_ || Time::reached(now() - *interstitial_restart_, settings_.interstitial_interval);
}

void AdsSdk::validate_integration() {
  count_call("validate_integration");
  log_info(fmt::format("{} {}: integration valid (stand-in)", settings_.sdk_name, settings_.sdk_version));
}

void AdsSdk::open_debugger(int manager_index) {
  count_call("open_debugger");
  presentation_.debugger_manager = manager_index;
}

void AdsSdk::close_debugger() { presentation_.debugger_manager.reset(); }

// The checks run in a fixed order: lack of support (scripted or by platform), the other scripted
// failure, then the index. Each throws before a manager is added, so a build rejected by them
// changes nothing but the call count.
AdManager& AdsSdk::build(const std::vector<AdType>& enabled_types, int manager_id_index, MediationExtras extras,
                         std::function<void()> init_listener) {
  count_call("build");
  const Platform platform = engine_.facts().platform();
  if (build_failure_ == BuildFailure::NotSupported || !has_ads(platform)) {
    throw AdsNotSupportedError(fmt::format("Ads are not supported on {}", enum_name(platform)));
  }
  if (build_failure_ == BuildFailure::Other) throw std::runtime_error("Mediation initialization failed (stand-in)");
  if (manager_id_index < 0 || static_cast<std::size_t>(manager_id_index) >= preset_.manager_ids.size()) {
    throw ArgumentOutOfRangeError("manager_id_index", fmt::format("No manager id at index {}", manager_id_index));
  }
  std::string extras_text;
  for (const auto& [key, value] : extras) extras_text += fmt::format(" {}={}", key, value);
  log_info(fmt::format("{}: manager {} built (stand-in), extras:{}", settings_.sdk_name,
                       preset_.manager_ids[manager_id_index], extras_text));
  // Managers are held by unique_ptr, so the returned reference and main_ stay valid when the
  // vector grows.
  managers_.push_back(
      std::make_unique<AdManager>(*this, preset_.manager_ids[manager_id_index], enabled_types, std::move(extras)));
  AdManager& manager = *managers_.back();
  // Building index 0 again points main_ at the newer manager, while the older one stays in the
  // list and is still ticked.
  if (manager_id_index == 0) main_ = &manager;
  if (init_listener) post(std::move(init_listener));
  return manager;
}

void AdsSdk::open_panel(FullScreenPanel panel) {
  presentation_.panel = std::move(panel);
  // capture_ holds the callback for as long as the panel shows; close_panel() ends the capture by
  // dropping this pointer, with no further call to the input system.
  capture_ = std::make_shared<const InputSystem::PointerCapture>(
      [this](const InputEvent& event) { on_captured_pointer(event); });
  input_system(engine_).set_pointer_capture(capture_);
}

void AdsSdk::close_panel() {
  presentation_.panel.reset();
  capture_.reset();
}

void AdsSdk::on_captured_pointer(const InputEvent& event) {
  const auto& panel = presentation_.panel;
  // The panel may be absent, so it is tested before its button flag is read.
  if (event.kind != InputEvent::Kind::ButtonUp || !panel || !panel->close_button) return;
  const RenderWorld& world = engine_.module_state<RenderWorld>();
  const Vector2 screen{static_cast<float>(world.screen_width()), static_cast<float>(world.screen_height())};
  if (!close_button_rect(screen).contains(event.position)) return;
  // The panel does not record which manager opened it, so the request goes to all of them.
  for (const auto& manager : managers_) manager->close_now();
}

ImpressionMeta AdsSdk::count_impression() {
  return ledger_.count(preset_.network_name, "", preset_.revenue_per_impression);
}

void AdsSdk::count_call(std::string_view call) { ++calls_[std::string(call)]; }

int AdsSdk::call_count(std::string_view call) const {
  // The map's std::less<> lets the view be looked up without building a string, and an unknown
  // name gives 0 without adding an entry.
  const auto found = calls_.find(call);
  return found == calls_.end() ? 0 : found->second;
}

void AdsSdk::tick() {
  // Read once, so that all managers work with the same time within a frame.
  const double time = now();
  for (const auto& manager : managers_) manager->tick(time);
  // Read after the managers have ticked, so the strip follows this frame's state. Only the main
  // manager's banner gets a strip.
  const BannerView* banner = main_ ? main_->banner() : nullptr;
  if (banner && banner->visible()) {
    presentation_.banner_strip = banner->rect_pixels();
  } else {
    presentation_.banner_strip.reset();
  }
}

}  // namespace engine::sdk::ads
