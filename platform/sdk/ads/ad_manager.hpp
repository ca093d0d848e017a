#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "sdk/ads/ad_types.hpp"
#include "sdk/ads/banner_view.hpp"

namespace engine::sdk::ads {

class AdsSdk;

// The callbacks of a full-screen format; `completed` is raised for rewarded
// ads only.
struct FullScreenEvents {
  Event<const ImpressionMeta&> opening;
  Event<const AdError&> failed_to_show;
  Event<> closed;
  Event<> clicked;
  Event<> loaded;
  Event<const AdError&> failed_to_load;
  Event<> completed;
};

// How the next show of a format goes. Default: an interstitial closes when
// its close button appears, a rewarded ad completes at the reward delay and
// then closes. CloseEarly: closes when the close button appears, without a
// reward. FailToShow: only failed_to_show with the scripted error. HoldOpen:
// stays until close_now() or complete_now().
enum class ShowScript { Default, CloseEarly, FailToShow, HoldOpen };

// One mediation manager. Every event is queued and raised on the main thread
// at the start of step 5 of a later frame, never inside the call that caused it.
class AdManager {
 public:
  AdManager(AdsSdk& sdk, std::string id, const std::vector<AdType>& enabled, MediationExtras extras);
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  const std::string& id() const { return id_; }
  const MediationExtras& extras() const { return extras_; }

  // Disabling drops the loaded ad (and so hides the banner); enabling loads
  // after the load delay.
  void set_enabled(AdType type, bool enabled);
  bool is_enabled(AdType type) const { return slot(type).enabled; }
  // An interstitial also needs the interstitial interval since its last restart.
  bool is_ready(AdType type) const;
  void show(AdType type);
  void enable_return_to_app_ads(bool enabled) { return_to_app_ads_ = enabled; }
  bool return_to_app_ads() const { return return_to_app_ads_; }
  // The manager's banner view, created on the first call (later sizes are ignored).
  BannerView& banner_view(BannerSize size);
  BannerView* banner() const { return banner_.get(); }
  AdsSdk& sdk() const { return sdk_; }

  FullScreenEvents& interstitial() { return interstitial_; }
  FullScreenEvents& rewarded() { return rewarded_; }

  // Test controls.
  void set_ready(AdType type);
  void script_next_show(AdType type, ShowScript script, AdError error = {});
  void fail_next_load(AdType type, AdError error = no_fill_error());
  void close_now();
  void complete_now();
  void fire_impression(AdType type, ImpressionMeta meta);

  // The SDK's frame step.
  void tick(double now);

 private:
  struct Slot {
    bool enabled = false;
    bool loaded = false;
    std::optional<double> load_due;
    std::optional<AdError> next_load_failure;
    ShowScript next_script = ShowScript::Default;
    AdError next_show_error;
  };
  struct Showing {
    AdType type;
    ShowScript script;
    double opened_at;
    bool completed = false;
  };

  Slot& slot(AdType type) { return slots_[static_cast<int>(type)]; }
  const Slot& slot(AdType type) const { return slots_[static_cast<int>(type)]; }
  FullScreenEvents& events(AdType type) { return type == AdType::Rewarded ? rewarded_ : interstitial_; }
  void tick_load(AdType type, double now);
  void tick_showing(double now);
  void tick_banner(double now);
  void mark_loaded(AdType type);
  void open(AdType type, ShowScript script);
  void complete();
  void close();
  void banner_impression(ImpressionMeta meta);

  AdsSdk& sdk_;
  std::string id_;
  MediationExtras extras_;
  std::array<Slot, kAdTypeCount> slots_;
  std::optional<Showing> showing_;
  std::unique_ptr<BannerView> banner_;
  bool banner_impression_due_ = false;
  bool banner_was_visible_ = false;
  double next_banner_impression_ = 0;
  bool return_to_app_ads_ = false;
  FullScreenEvents interstitial_;
  FullScreenEvents rewarded_;
};

}  // namespace engine::sdk::ads
