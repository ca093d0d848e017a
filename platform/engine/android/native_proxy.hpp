#pragma once

#include <string>

#include "engine/android/proxy_state.hpp"

namespace engine::android {

// A C++ implementation of an interface of the far side: handlers by method
// name, with the arguments the caller passes (kinds as declared by the
// interface). Plug-ins may call back on any thread. Destroying the proxy
// detaches it: later callbacks are dropped.
class NativeProxy {
 public:
  explicit NativeProxy(std::string interface_name);
  ~NativeProxy();
  NativeProxy(const NativeProxy&) = delete;
  NativeProxy& operator=(const NativeProxy&) = delete;

  NativeProxy& on(std::string method, ProxyHandler handler);
  const std::string& interface_name() const { return state_->interface_name(); }
  const ProxyPtr& state() const { return state_; }

 private:
  ProxyPtr state_;
};

}  // namespace engine::android
