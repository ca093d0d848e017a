#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/android/native_class.hpp"
#include "engine/app/platform.hpp"
#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The switch and bridge of the native vibration plug-in (Android only). The
// player's choice is kept under "vibroEnabled"; a missing plug-in switches
// vibration off for the rest of the engine's run. Main thread only.
class Vibration {
 public:
  static constexpr const char* native_android_class_name = "vuv.ivuriroruv.uzorevidurireve.Dezazevuv";
  static constexpr const char* settings_enabled = "vibroEnabled";
  static constexpr int code_invalid = -5;
  static constexpr int code_unknown = -1;
  static constexpr int code_disabled = 0;
  static constexpr int code_enabled = 1;

  struct State {
    explicit State(engine::Engine&) {}
    int valid_state = code_unknown;
    std::optional<engine::android::NativeClass> native_android_class;
    SafeEvent<void(bool)> OnVibroEnabled;
  };

  static void Vibrate(std::int64_t milliseconds);
  static void VibratePattern(const std::vector<std::int64_t>& pattern);
  static void Cancel();

  static bool IsEnabled();
  static void SetEnabled(bool enabled, bool save_settings);
  static bool IsAllowPlatform(engine::Platform platform) { return platform == engine::Platform::Android; }
  static SafeEvent<void(bool)>& OnVibroEnabled() { return StateOf().OnVibroEnabled; }
  static int ValidState() { return StateOf().valid_state; }

 private:
  static State& StateOf();
  // The state read from the store while it is still unknown.
  static int ReadState();
  template <class... Args>
  static void CallNative(const char* method, const Args&... args);
};

}  // namespace KWO
