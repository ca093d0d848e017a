/*
 * Switches a plate image on and off, and logs a set of sizes around fitting the plate to the
 * screen's dpi. The engine keeps one shared state that holds the latest controller and the display
 * size, which is read once through the Android bridge and then reused. The static getters work
 * from that state, so they need a current engine but no controller.
 */
#include "game/shell/ads/plashka_controller.hpp"

#include <cstdint>
#include <string>

#include "engine/android/native_error.hpp"
#include "engine/android/native_object.hpp"
#include "engine/app/application_facts.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/number_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/android/display_metrics_class.hpp"
#include "service/content/ads/ads_manager.hpp"

namespace KWO {

namespace {

using engine::text::format_float;

Plashka_Controller::State& StateOf() { return engine::Engine::current().module_state<Plashka_Controller::State>(); }

Plashka_Controller::State::Pixels ReadDisplayMetrics() {
  using engine::android::NativeObject;
  // One handler covers the whole chain of bridge calls, so a NativeError at any step gives 0 x 0
  // rather than reaching the caller.
  try {
    NativeObject display =
        engine::android::current_activity().call<NativeObject>("getWindowManager").call<NativeObject>("getDefaultDisplay");
    const NativeObject metrics = NativeObject::create(engine::sdk::android::kDisplayMetricsClass);
    // getMetrics fills the object passed to it, so both fields are read only after this call.
    display.call("getMetrics", metrics);
    return {.height = metrics.get<std::int32_t>("heightPixels"), .width = metrics.get<std::int32_t>("widthPixels")};
  } catch (const engine::android::NativeError& e) {
    engine::log_warning(std::string("Display metrics are not available: ") + e.what());
    return {.height = 0, .width = 0};
  }
}

const Plashka_Controller::State::Pixels& DisplayMetrics() {
  std::optional<Plashka_Controller::State::Pixels>& metrics = StateOf().displayMetrics;
  // A failed read is stored as well: the optional then holds 0 x 0, so neither the read nor its
  // warning is repeated.
  if (!metrics) metrics = ReadDisplayMetrics();
  return *metrics;
}

std::string Text(engine::Vector2 value) { return "(" + format_float(value.x) + ", " + format_float(value.y) + ")"; }

std::string Text(engine::Vector3 value) {
  return "(" + format_float(value.x) + ", " + format_float(value.y) + ", " + format_float(value.z) + ")";
}

void Log(const std::string& label, const std::string& value) { engine::log_info(label + value); }

}  // namespace

int Plashka_Controller::DisplayMetricsAndroid::HeightPixels() { return DisplayMetrics().height; }

int Plashka_Controller::DisplayMetricsAndroid::WidthPixels() { return DisplayMetrics().width; }

engine::Ref<Plashka_Controller> Plashka_Controller::Instance() { return StateOf().Instance; }

void Plashka_Controller::awake() { object().engine().module_state<State>().Instance = ref_as<Plashka_Controller>(); }

void Plashka_Controller::start() {
  Show_Plashka(false);
  object().engine().dont_destroy_on_load(object());
}

void Plashka_Controller::Show_Plashka(bool stat) {
  // Without an image assigned the call does nothing, so start() can run on a bare controller.
  if (Plashka) Plashka->set_enabled(stat);
}

void Plashka_Controller::Get_Size_Banner() {
  // Without a main camera both sizes are logged as 0.
  const engine::Camera* camera = engine::Camera::main_camera();
  Log("Size Wight  = ", camera ? std::to_string(camera->pixel_width()) : "0");
  Log("Size Height  = ", camera ? std::to_string(camera->pixel_height()) : "0");
  Log("Size WightN  = ", std::to_string(DisplayMetricsAndroid::WidthPixels()));
  Log("Size HeightN  = ", std::to_string(DisplayMetricsAndroid::HeightPixels()));
  if (!Plashka) return;  // nothing to measure or size
  Log("Size plashka   111  = ", Text(Plashka->transform().local_scale()));
  Log("Size plashka   222  = ", Text(Plashka->transform().lossy_scale()));
  Log("Size banner  = ", Text(AdsManager::GetBannerSizeInPX()));
  engine::log_info("works");
  // A 320 x 50 banner at dpi / 140 pixels per unit.
  const float dpi = object().engine().facts().screen().dpi();
  // At 280 dpi the width is 280 / 100 * 320 / 1.4 = 640 and the height 280 / 100 * 50 / 1.4 = 100.
  const engine::Vector2 size{dpi / 100 * 320 / 1.4F, dpi / 100 * 50 / 1.4F};
  if (engine::ui::RectTransform* rect = engine::ui::rect_of(Plashka->transform())) rect->set_size_delta(size);
  // Height comes first here, so 280 dpi logs 100 before 640.
  engine::log_info(format_float(size.y) + " " + format_float(size.x));
}

}  // namespace KWO
