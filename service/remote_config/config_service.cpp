#include "service/remote_config/config_service.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "service/core/timing/next_frame_call.hpp"
#include "service/remote_config/remote_dictionary_parser.hpp"

namespace KWO::Services {

namespace {

using engine::sdk::analytics::ConfigTask;
using engine::sdk::analytics::RemoteConfigError;

// Waits one frame per step while the attempt is running.
class WaitWhileRunning final : public engine::Routine {
 public:
  explicit WaitWhileRunning(const IService& service) : service_(service) {}
  bool move_next() override { return !service_.isDone(); }
  const engine::Yield& current() const override { return current_; }
  void reset() override {}

 private:
  const IService& service_;
  engine::Yield current_ = engine::yield::NextFrame{};
};

}  // namespace

// The handlers are posted before the lock is released, so whoever sees the
// attempt ended finds them queued for the next frame. The main thread never
// waits for this lock while holding the next-frame queue's.
void ConfigService::Attempt::End() {
  const std::lock_guard lock(mutex);
  std::vector<Action> handlers;
  handlers.swap(OnUpdated);
  for (Action& handler : handlers) NextFrameCall::Add(std::move(handler));
  isDone = true;
}

ConfigService::ConfigService() : remote_(engine::sdk::analytics::RemoteConfig::default_instance()) {
  // The workers cannot make the agent that runs their handlers: make it now.
  NextFrameCall::CheckAgent();
  engine::sdk::analytics::RemoteConfig* remote = &remote_;
  std::shared_ptr<Attempt> attempt = attempt_;
  remote_.activate_stored()->then([remote, attempt](const ConfigTask&) {
    remote->fetch_and_activate()->then([attempt](const ConfigTask&) { attempt->End(); });
  });
}

engine::RoutinePtr ConfigService::GetEnumerator() { return std::make_shared<WaitWhileRunning>(*this); }

bool ConfigService::AddOnUpdated(Action handler) {
  const std::lock_guard lock(attempt_->mutex);
  if (attempt_->isDone) return false;
  attempt_->OnUpdated.push_back(std::move(handler));
  return true;
}

void ConfigService::RemoveOnUpdated(const Action& handler) {
  const std::lock_guard lock(attempt_->mutex);
  std::vector<Action>& handlers = attempt_->OnUpdated;
  const auto found = std::find(handlers.begin(), handlers.end(), handler);
  if (found != handlers.end()) handlers.erase(found);
}

std::string ConfigService::GetString(const std::string& key) { return remote_.value(key).as_string(); }

int ConfigService::GetInt(const std::string& key) {
  const std::int64_t value = remote_.value(key).as_int64();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw RemoteConfigError("The remote value '" + key + "' is outside the int range: " + std::to_string(value));
  }
  return static_cast<int>(value);
}

bool ConfigService::GetBool(const std::string& key) { return remote_.value(key).as_bool(); }

std::optional<RemoteDictionary> ConfigService::GetDictionary(const std::string& key) {
  return ParseRemoteDictionary(remote_.value(key).as_string());
}

}  // namespace KWO::Services
