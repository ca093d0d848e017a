/*
 * Forwards vibration requests to a native class and keeps the state that permits them. The three
 * request methods share CallNative(), which checks platform and state and creates the class
 * wrapper on first use. The state belongs to the current engine, is loaded from the preferences
 * when first needed and is changed by SetEnabled(), which also informs the subscribers.
 */
#include "service/content/platform_services/vibration.hpp"

#include <exception>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace {

constexpr const char* kClassNotFound = "Vibration: vuv.ivuriroruv.uzorevidurireve.Dezazevuv class not found!\n";

}  // namespace

Vibration::State& Vibration::StateOf() { return engine::Engine::current().module_state<State>(); }

int Vibration::ReadState() {
  State& state = StateOf();
  if (state.valid_state == code_unknown) {
    // With no saved choice vibration starts enabled.
    state.valid_state = engine::Engine::current().prefs().get_int(settings_enabled, code_enabled);
  }
  return state.valid_state;
}

template <class... Args>
void Vibration::CallNative(const char* method, const Args&... args) {
  if (!IsAllowPlatform(engine::Engine::current().facts().platform())) return;
  if (ReadState() != code_enabled) return;
  State& state = StateOf();
  try {
    if (!state.native_android_class) state.native_android_class.emplace(native_android_class_name);
    state.native_android_class->call_static(method, args...);
  } catch (const std::exception&) {
    state.native_android_class.reset();
    // This code fails the check above, so later requests return early and the error is not logged
    // for each of them.
    state.valid_state = code_invalid;
    engine::log_exception(std::runtime_error(kClassNotFound));
  }
}

void Vibration::Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", milliseconds); }

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) { CallNative("VibratePattern", pattern); }

void Vibration::Cancel() { CallNative("Stop"); }

bool Vibration::IsEnabled() { return ReadState() == code_enabled; }

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    engine::Engine::current().prefs().set_int(settings_enabled, enabled ? code_enabled : code_disabled);
    NextFrameCall::SavePrefs();
  }
  State& state = StateOf();
  // After a native failure the choice can still be saved and announced, but IsEnabled() stays
  // false.
  if (state.valid_state != code_invalid) state.valid_state = enabled ? code_enabled : code_disabled;
  for (const auto& handler : state.OnVibroEnabled.GetInvocationList()) {
    // The catch sits inside the loop so that one throwing handler does not keep the rest from
    // being called.
    try {
      handler(enabled);
    } catch (const std::exception& e) {
      Utils::LogException(e, "Vibration");
    }
  }
}

}  // namespace KWO
