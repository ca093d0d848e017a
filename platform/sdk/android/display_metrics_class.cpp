/*
 * Registers four fake classes that lead from the activity through the window manager to the
 * display, which fills a metrics object. The objects handed out on the way carry no screen data.
 * The size and dpi are read from the application facts at each getMetrics() call, so a change
 * after installation shows in the next call.
 */
#include "sdk/android/display_metrics_class.hpp"

#include <cmath>

#include "engine/android/fake_class.hpp"
#include "engine/app/application_facts.hpp"

namespace engine::sdk::android {

using engine::android::FakeClass;
using engine::android::make_object;
using engine::android::NativeCall;
using engine::android::NativeValue;
using engine::android::ObjectPtr;
using K = engine::android::NativeKind;

void install_display_metrics(engine::android::NativeRegistry& registry, const ApplicationFacts& facts) {
  FakeClass metrics(kDisplayMetricsClass);
  metrics.constructor({}, [](const NativeCall&) {
    ObjectPtr object = make_object(kDisplayMetricsClass);
    for (const char* field : {"heightPixels", "widthPixels", "densityDpi"}) object->fields[field] = std::int32_t{0};
    return NativeValue(object);
  });
  FakeClass activity(engine::android::NativeRegistry::kActivityClass);
  activity.method("getWindowManager", {}, K::Object,
                  [](const NativeCall&) { return NativeValue(make_object(kWindowManagerClass)); });
  FakeClass window_manager(kWindowManagerClass);
  window_manager.method("getDefaultDisplay", {}, K::Object,
                        [](const NativeCall&) { return NativeValue(make_object(kDisplayClass)); });
  FakeClass display(kDisplayClass);
  // The facts are captured by reference and must outlive the registered class.
  display.method("getMetrics", {K::Object}, K::Void, [&facts](const NativeCall& call) {
    // The argument is a pointer to the caller's object, so the fields are filled in place and the
    // call itself returns nothing.
    auto& fields = call.arg<ObjectPtr>(0)->fields;
    fields["widthPixels"] = std::int32_t{facts.screen().width()};
    fields["heightPixels"] = std::int32_t{facts.screen().height()};
    // Rounds to the nearest whole number rather than cutting off: 159.6 gives 160.
    fields["densityDpi"] = static_cast<std::int32_t>(std::lround(facts.screen().dpi()));
    return NativeValue();
  });
  for (FakeClass* fake : {&metrics, &activity, &window_manager, &display}) registry.add_class(std::move(*fake));
}

}  // namespace engine::sdk::android
