#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/analytics/remote_config.hpp"
#include "service/content/remote_config/i_service.hpp"

namespace KWO::Services {

// The remote configuration over the analytics service's remote values. Made
// on the main thread: activates the values stored by the last fetch, then
// (whatever that gives) fetches and activates the current ones, then
// (whatever that gives) ends the attempt: the handlers added before are
// posted, each once, to the next frame on the main thread, and isDone becomes
// true, both under the lock that adding a handler takes. The workers hold the shared attempt, not the service.
class ConfigService final : public IService {
 public:
  ConfigService();

  std::string identifier() const override { return "Remote Config update"; }
  bool isDone() const override { return attempt_->isDone; }
  float progress() const override { return isDone() ? 1.f : 0.f; }
  std::string GetProgressBytesString() const override { return {}; }
  // Goes on, one frame per step, while the attempt has not ended.
  engine::RoutinePtr GetEnumerator() override;
  void Dispose() override {}

  bool AddOnUpdated(Action handler) override;
  void RemoveOnUpdated(const Action& handler) override;

  std::string GetString(const std::string& key) override;
  // The 64-bit value; one outside the int range fails.
  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  std::optional<RemoteDictionary> GetDictionary(const std::string& key) override;

 private:
  struct Attempt {
    std::mutex mutex;
    std::atomic<bool> isDone{false};
    std::vector<Action> OnUpdated;
    void End();
  };

  engine::sdk::analytics::RemoteConfig& remote_;
  std::shared_ptr<Attempt> attempt_ = std::make_shared<Attempt>();
};

}  // namespace KWO::Services
