/*
 * Registers a fake update class and answers its check calls with whatever was scripted last. The
 * script methods only store state; a check reads it and hands at most one callback to the
 * delivery, so a script must be set before the check it is meant for.
 */
#include "sdk/android/update_plugin.hpp"

#include "engine/android/proxy_state.hpp"

namespace engine::sdk::android {

using engine::android::NativeCall;
using engine::android::NativeRegistry;
using engine::android::NativeValue;
using engine::android::ProxyPtr;
using K = engine::android::NativeKind;

std::shared_ptr<UpdatePlugin> UpdatePlugin::install(NativeRegistry& registry) {
  auto plugin = std::make_shared<UpdatePlugin>();
  engine::android::FakeClass fake(kClassName);
  fake.static_method("check", {K::Proxy}, K::Void, [plugin, &registry](const NativeCall& call) {
    plugin->answer(registry, call.arg<ProxyPtr>(0));
    return NativeValue();
  });
  registry.add_class(std::move(fake));
  return plugin;
}

void UpdatePlugin::script_skip() { answer_ = Answer::Skip; }

void UpdatePlugin::script_download(std::int64_t total_bytes, std::vector<std::int64_t> loaded_steps) {
  answer_ = Answer::Download;
  total_bytes_ = total_bytes;
  loaded_steps_ = std::move(loaded_steps);
}

void UpdatePlugin::script_silence() { answer_ = Answer::Silence; }

void UpdatePlugin::answer(NativeRegistry& registry, const ProxyPtr& proxy) {
  switch (answer_) {
    case Answer::Skip:
      delivery_.deliver([&registry, proxy] { registry.invoke_proxy(proxy, "onSkippedAppUpdate"); });
      return;
    case Answer::Download:
      // The total and steps are copied into the callback, so scripting again before it runs
      // doesn't alter this answer. A total of 100 with steps 40 and 100 gives one begin call, then
      // two progress calls in that order.
      delivery_.deliver([&registry, proxy, total = total_bytes_, steps = loaded_steps_] {
        registry.invoke_proxy(proxy, "onBeginLoadAppUpdate", {total});
        for (const std::int64_t loaded : steps) registry.invoke_proxy(proxy, "onLoadProgressAppUpdated", {loaded});
      });
      return;
    case Answer::Silence:
      return;
  }
}

}  // namespace engine::sdk::android
