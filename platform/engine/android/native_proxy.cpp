/*
 * Keeps a proxy's handlers in a shared ProxyState under the dotted interface name; destruction
 * detaches that state, which other holders may keep alive.
 */
#include "engine/android/native_proxy.hpp"

#include "engine/android/native_value.hpp"

namespace engine::android {

NativeProxy::NativeProxy(std::string interface_name)
    : state_(std::make_shared<ProxyState>(canonical_class_name(interface_name))) {}

NativeProxy::~NativeProxy() { state_->detach(); }

NativeProxy& NativeProxy::on(std::string method, ProxyHandler handler) {
  state_->set_handler(std::move(method), std::move(handler));
  return *this;
}

}  // namespace engine::android
