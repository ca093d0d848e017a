#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/analytics/config_task.hpp"
#include "sdk/analytics/config_value.hpp"

namespace engine {
class Engine;
}

namespace engine::sdk::analytics {

// The remote-configuration stand-in. The "server" is a local JSON object
// file (<asset root>/sdk/remote_config.json) or values set in code;
// fetch_and_activate() reads it, stores it as the fetched copy
// (<persistent data>/sdk/remote_config_fetched.json) and activates it;
// activate_stored() activates the stored copy (none stored: completes with
// nothing activated). Each operation runs on a worker thread of its own.
// value() may be called from any thread.
class RemoteConfig {
 public:
  enum class Operation { ActivateStored, FetchAndActivate };

  struct Files {
    std::string server;
    std::string stored;
  };

  explicit RemoteConfig(Engine& engine);
  explicit RemoteConfig(Files files);
  ~RemoteConfig();
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // The current engine's instance.
  static RemoteConfig& default_instance();

  std::shared_ptr<ConfigTask> activate_stored();
  std::shared_ptr<ConfigTask> fetch_and_activate();

  // Throws RemoteConfigError when a test made reads of the key fail.
  ConfigValue value(std::string_view key) const;

  // Test controls.
  void set_latency(Operation operation, std::chrono::milliseconds latency);
  void set_failure(Operation operation, std::optional<std::string> error);
  // While closed, operations wait before completing; the destructor opens it.
  void set_gate_open(bool open);
  void set_server_values(nlohmann::json values);
  void fail_reads_of(std::string key, std::string message);
  // Blocks until every started operation has completed or the time-out passes.
  bool wait_until_idle(std::chrono::milliseconds timeout);

 private:
  struct Control {
    std::chrono::milliseconds latency{0};
    std::optional<std::string> failure;
  };

  std::shared_ptr<ConfigTask> start(Operation operation);
  // Ends every worker; tasks not yet completed never complete, and later
  // starts give tasks that never do either.
  void stop();
  void run(Operation operation, const std::shared_ptr<ConfigTask>& task);
  // The error text of a failed step, empty on success.
  std::string fetch();
  std::string activate_from_stored();

  Files files_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Operation, Control> controls_;
  std::optional<nlohmann::json> server_values_;
  nlohmann::json active_ = nlohmann::json::object();
  std::map<std::string, std::string, std::less<>> failing_reads_;
  bool gate_open_ = true;
  bool stopping_ = false;
  int running_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdk::analytics
