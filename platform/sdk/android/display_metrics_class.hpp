#pragma once

#include <string_view>

#include "engine/android/native_registry.hpp"

namespace engine {
class ApplicationFacts;
}

namespace engine::sdk::android {

// "android.util.DisplayMetrics" with a no-argument constructor and the int
// fields heightPixels, widthPixels and densityDpi (0 until filled), and the
// path to fill it: the activity's getWindowManager(), its
// getDefaultDisplay(), and getMetrics(metrics), which copies the screen's
// size and dpi from the application facts.
void install_display_metrics(engine::android::NativeRegistry& registry, const ApplicationFacts& facts);

inline constexpr std::string_view kDisplayMetricsClass = "android.util.DisplayMetrics";
inline constexpr std::string_view kWindowManagerClass = "android.view.WindowManager";
inline constexpr std::string_view kDisplayClass = "android.view.Display";

}  // namespace engine::sdk::android
