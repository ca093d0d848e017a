#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/android/native_value.hpp"

namespace engine::android {

using ProxyHandler = std::function<void(NativeArgs)>;

// The far side's view of a proxy: an interface name and the handlers by
// method name. Plug-ins invoke it from any thread. Once the owning handle
// detaches it, invocations do nothing; a handler that is running finishes
// before detach() returns (a handler may drop its own proxy).
class ProxyState {
 public:
  explicit ProxyState(std::string interface_name) : interface_name_(std::move(interface_name)) {}

  const std::string& interface_name() const { return interface_name_; }
  void set_handler(std::string method, ProxyHandler handler);
  // Whether a handler ran.
  bool invoke(std::string_view method, NativeArgs args);
  void detach();

 private:
  const std::string interface_name_;
  std::recursive_mutex mutex_;
  std::map<std::string, ProxyHandler, std::less<>> handlers_;
  bool attached_ = true;
};

}  // namespace engine::android
