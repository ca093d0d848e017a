/*
 * Runs the load and show cycle of banner, interstitial and rewarded ads on the SDK's clock. Each
 * type has a slot with a load deadline; tick() settles due loads, then advances the open
 * full-screen ad, then counts banner impressions. At most one full-screen ad is open, held in
 * showing_, and closing it schedules that type's next load. Events go through the SDK's post() and
 * are not raised directly by these methods.
 */
#include "sdk/ads/ad_manager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/log/log.hpp"
#include "sdk/ads/ads_sdk.hpp"

namespace engine::sdk::ads {

AdManager::AdManager(AdsSdk& sdk, std::string id, const std::vector<AdType>& enabled, MediationExtras extras)
    : sdk_(sdk), id_(std::move(id)), extras_(std::move(extras)) {
  for (AdType type : enabled) set_enabled(type, true);
}

void AdManager::set_enabled(AdType type, bool enabled) {
  Slot& format = slot(type);
  // Repeating the current state must not discard a loaded ad or restart a pending load.
  if (format.enabled == enabled) return;
  format.enabled = enabled;
  format.loaded = false;
  format.load_due.reset();
  if (enabled) format.load_due = sdk_.now() + sdk_.preset().load_delay;
}

bool AdManager::is_ready(AdType type) const {
  const Slot& format = slot(type);
  if (!format.enabled || !format.loaded) return false;
  return type != AdType::Interstitial || sdk_.interstitial_interval_passed();
}

void AdManager::show(AdType type) {
  sdk_.count_call(fmt::format("show {}", enum_name(type)));
  if (type == AdType::Banner) {
    if (banner_) banner_->show();
    return;
  }
  FullScreenEvents& callbacks = events(type);
  // Checked before the script is taken, so a scripted outcome survives a refused show and applies
  // to the next one that is ready.
  if (showing_ || !is_ready(type)) {
    sdk_.post([&callbacks] { callbacks.failed_to_show.raise(not_ready_error()); });
    return;
  }
  Slot& format = slot(type);
  const ShowScript script = std::exchange(format.next_script, ShowScript::Default);
  // The ad stays loaded here, since only open() uses it up; the script is spent, so the next show
  // runs normally.
  if (script == ShowScript::FailToShow) {
    sdk_.post([&callbacks, error = format.next_show_error] { callbacks.failed_to_show.raise(error); });
    return;
  }
  open(type, script);
}

void AdManager::open(AdType type, ShowScript script) {
  slot(type).loaded = false;
  showing_ = Showing{type, script, sdk_.now()};
  // Posted ahead of the opening event; close() mirrors this by posting the resume after the closed
  // event.
  if (sdk_.pause_around_full_screen()) sdk_.post([this] { sdk_.engine().set_application_paused(true); });
  sdk_.post([&callbacks = events(type), meta = sdk_.count_impression()] { callbacks.opening.raise(meta); });
  sdk_.open_panel(
      FullScreenPanel{type, fmt::format("{} ad (stand-in)", enum_name(type)), sdk_.preset().network_name, 0, false});
  // Runs one step at once, so the panel gets its countdown without waiting for the next tick.
  tick_showing(sdk_.now());
}

BannerView& AdManager::banner_view(BannerSize size) {
  // The size counts only on the first call; later calls return the existing view unchanged.
  if (!banner_) banner_ = std::make_unique<BannerView>(*this, size);
  return *banner_;
}

void AdManager::set_ready(AdType type) { mark_loaded(type); }

void AdManager::script_next_show(AdType type, ShowScript script, AdError error) {
  slot(type).next_script = script;
  slot(type).next_show_error = std::move(error);
}

void AdManager::fail_next_load(AdType type, AdError error) { slot(type).next_load_failure = std::move(error); }

void AdManager::close_now() {
  if (showing_) close();
}

void AdManager::complete_now() {
  if (!showing_) return;
  // Must precede close(), which clears the state that complete() reads.
  complete();
  close();
}

void AdManager::fire_impression(AdType type, ImpressionMeta meta) {
  if (type == AdType::Banner) {
    banner_impression(std::move(meta));
    return;
  }
  sdk_.post([&callbacks = events(type), meta = std::move(meta)] { callbacks.opening.raise(meta); });
}

void AdManager::tick(double now) {
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) tick_load(type, now);
  tick_showing(now);
  tick_banner(now);
}

void AdManager::tick_load(AdType type, double now) {
  Slot& format = slot(type);
  if (!format.enabled || format.loaded || !format.load_due || !Time::reached(now, *format.load_due)) return;
  // A type can become due while its own ad is open, for example when it was disabled and enabled
  // again. The deadline is kept, so the load happens on a tick after closing.
  if (showing_ && showing_->type == type) return;
  format.load_due.reset();
  if (!format.next_load_failure) {
    mark_loaded(type);
    return;
  }
  // The exchange clears the scripted failure, so it hits one load and the retry succeeds unless
  // another is set.
  const AdError error = *std::exchange(format.next_load_failure, std::nullopt);
  format.load_due = now + sdk_.preset().retry_delay;
  if (type == AdType::Banner) {
    if (banner_) sdk_.post([view = banner_.get(), error] { view->failed_to_load().raise(*view, error); });
    return;
  }
  sdk_.post([&callbacks = events(type), error] { callbacks.failed_to_load.raise(error); });
}

void AdManager::mark_loaded(AdType type) {
  Slot& format = slot(type);
  format.loaded = true;
  format.load_due.reset();
  if (type == AdType::Banner) {
    // The impression of a fresh banner waits until tick_banner() finds the view visible.
    banner_impression_due_ = true;
    if (banner_) sdk_.post([view = banner_.get()] { view->loaded().raise(*view); });
    return;
  }
  sdk_.post([&callbacks = events(type)] { callbacks.loaded.raise(); });
}

void AdManager::tick_showing(double now) {
  if (!showing_) return;
  const AdsPreset& preset = sdk_.preset();
  const double elapsed = now - showing_->opened_at;
  const bool rewarded = showing_->type == AdType::Rewarded;
  const bool button = Time::reached(elapsed, preset.close_delay);
  if (FullScreenPanel* panel = sdk_.presentation_state().panel ? &*sdk_.presentation_state().panel : nullptr) {
    // A rewarded ad counts down to its reward first: with a reward delay of 30 and 12 seconds
    // elapsed it shows 18. Once completed it counts to the close delay, and never below 0.
    const double countdown_end = rewarded && !showing_->completed ? preset.reward_delay : preset.close_delay;
    panel->countdown = std::max(0.0, countdown_end - elapsed);
    panel->close_button = button;
  }
  switch (showing_->script) {
    // Neither script ends by time here; a held ad stays until close_now() or complete_now().
    case ShowScript::HoldOpen:
    case ShowScript::FailToShow: return;
    case ShowScript::CloseEarly:
      // Closes without complete(), so a rewarded ad ended this way grants nothing.
      if (button) close();
      return;
    case ShowScript::Default:
      if (!rewarded) {
        if (button) close();
      } else if (Time::reached(elapsed, preset.reward_delay)) {
        complete();
        close();
      }
      return;
  }
}

void AdManager::complete() {
  // Guards against a second reward for the same showing, and makes the call harmless for an
  // interstitial.
  if (showing_->type != AdType::Rewarded || showing_->completed) return;
  showing_->completed = true;
  sdk_.post([this] { rewarded_.completed.raise(); });
}

void AdManager::close() {
  // Needs an open ad. The type is saved while showing_ is emptied, because the steps below still
  // depend on it.
  const AdType type = std::exchange(showing_, std::nullopt)->type;
  sdk_.close_panel();
  if (type == AdType::Interstitial) sdk_.restart_interstitial_interval();
  Slot& format = slot(type);
  // A type disabled while its ad was open gets no further load.
  if (format.enabled) format.load_due = sdk_.now() + sdk_.preset().load_delay;
  sdk_.post([&callbacks = events(type)] { callbacks.closed.raise(); });
  if (sdk_.pause_around_full_screen()) sdk_.post([this] { sdk_.engine().set_application_paused(false); });
}

// Counts an impression when a newly loaded banner is visible, then one per refresh interval while
// it stays so. Reappearing without a new load only restarts the interval: with a refresh of 30 and
// an impression at 10, the next is due at 40, but hiding at 20 and showing again at 35 moves it to
// 65.
void AdManager::tick_banner(double now) {
  const bool visible = banner_ && banner_->visible();
  const bool appeared = visible && !banner_was_visible_;
  banner_was_visible_ = visible;
  if (!visible) return;
  const double refresh = sdk_.settings().banner_refresh_interval;
  if (banner_impression_due_) {
    banner_impression_due_ = false;
  } else if (appeared) {
    next_banner_impression_ = now + refresh;
    return;
  } else if (refresh <= 0 || !Time::reached(now, next_banner_impression_)) {
    return;
  }
  next_banner_impression_ = now + refresh;
  banner_impression(sdk_.count_impression());
}

void AdManager::banner_impression(ImpressionMeta meta) {
  if (!banner_) return;
  sdk_.post([view = banner_.get(), meta = std::move(meta)] { view->impression().raise(*view, meta); });
}

}  // namespace engine::sdk::ads
