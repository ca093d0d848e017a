/*
 * Registers a fake class whose static launch picks an answer and hands the delivery a callback
 * that invokes it on the caller's proxy.
 */
#include "sdk/android/review_plugin.hpp"

#include "engine/android/proxy_state.hpp"

namespace engine::sdk::android {

using engine::android::NativeCall;
using engine::android::NativeValue;
using engine::android::ProxyPtr;
using K = engine::android::NativeKind;

std::shared_ptr<ReviewPlugin> ReviewPlugin::install(engine::android::NativeRegistry& registry) {
  auto plugin = std::make_shared<ReviewPlugin>();
  engine::android::FakeClass fake(kClassName);
  fake.static_method("launch", {K::Proxy}, K::Void, [plugin, &registry](const NativeCall& call) {
    const ProxyPtr proxy = call.arg<ProxyPtr>(0);
    // Picked at launch, so a later set_fails() doesn't change an answer already handed to the
    // delivery.
    const char* answer = plugin->fails_ ? "onFailed" : "onComplete";
    plugin->delivery_.deliver([&registry, proxy, answer] { registry.invoke_proxy(proxy, answer); });
    return NativeValue();
  });
  registry.add_class(std::move(fake));
  return plugin;
}

}  // namespace engine::sdk::android
