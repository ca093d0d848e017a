/*
 * Runs proxy handlers under one recursive mutex, so detach() from another thread waits for a
 * running handler.
 */
#include "engine/android/proxy_state.hpp"

#include <fmt/format.h>

#include "engine/core/failure_boundary.hpp"
#include "engine/log/log.hpp"

namespace engine::android {

void ProxyState::set_handler(std::string method, ProxyHandler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[std::move(method)] = std::move(handler);
}

bool ProxyState::invoke(std::string_view method, NativeArgs args) {
  const std::lock_guard lock(mutex_);
  if (!attached_) return false;
  const auto found = handlers_.find(method);
  if (found == handlers_.end()) {
    log_warning(fmt::format("Proxy {} has no handler for {}", interface_name_, method));
    return false;
  }
  // Copied because the handler may re-enter and detach or replace itself, which destroys the map's
  // function object while it is still running.
  const ProxyHandler handler = found->second;
  guarded_call([&] { handler(args); });
  return true;
}

void ProxyState::detach() {
  const std::lock_guard lock(mutex_);
  attached_ = false;
  handlers_.clear();
}

}  // namespace engine::android
