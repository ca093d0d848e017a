/*
 * Runs each fetch or activation on its own thread and publishes the result as the active JSON that
 * value() reads. start() makes the task and its worker; run() waits out the latency and the gate,
 * does the work and completes the task. One mutex guards the controls, the active values, the
 * running count and the thread list, and changed_ wakes whoever waits on them. File access and
 * continuations stay outside that mutex, so a continuation may read values or start another
 * operation.
 */
#include "sdk/analytics/remote_config.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::sdk::analytics {
namespace {

// Unreadable files, text that does not parse and JSON other than an object all give nullopt, so
// callers have a single failure case.
std::optional<nlohmann::json> read_object(const std::string& path) {
  const auto text = fs::read_text(path);
  if (!text) return std::nullopt;
  auto parsed = parse_authored_json(*text, path);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

RemoteConfig::RemoteConfig(Engine& engine)
    : RemoteConfig(Files{fs::join(engine.facts().asset_root(), "sdk/remote_config.json"),
                         fs::join(engine.facts().persistent_data_path(), "sdk/remote_config_fetched.json")}) {
  // The workers' continuations reach the services and the main-thread queue,
  // which go with the engine's other states: stop before any of them does.
  engine.add_teardown_hook([this] { stop(); });
}

RemoteConfig::RemoteConfig(Files files) : files_(std::move(files)) {}

// The teardown hook may have stopped the workers already; a second stop() finds an empty list and
// returns.
RemoteConfig::~RemoteConfig() { stop(); }

void RemoteConfig::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    // run() waits for the gate before it looks at stopping_, so with a closed gate the workers
    // would never leave and the joins below would hang.
    gate_open_ = true;
  }
  changed_.notify_all();
  // A continuation running on a worker may start another operation: take the
  // list under the lock each round, until no worker is left.
  for (;;) {
    std::vector<std::thread> joining;
    {
      const std::lock_guard lock(mutex_);
      joining.swap(workers_);
    }
    if (joining.empty()) return;
    // Joined without the lock, because a worker needs it to finish its run.
    for (std::thread& worker : joining) worker.join();
  }
}

RemoteConfig& RemoteConfig::default_instance() { return Engine::current().module_state<RemoteConfig>(); }

std::shared_ptr<ConfigTask> RemoteConfig::activate_stored() { return start(Operation::ActivateStored); }

std::shared_ptr<ConfigTask> RemoteConfig::fetch_and_activate() { return start(Operation::FetchAndActivate); }

std::shared_ptr<ConfigTask> RemoteConfig::start(Operation operation) {
  auto task = std::make_shared<ConfigTask>();
  const std::lock_guard lock(mutex_);
  // Checked under the same lock that adds the thread, so stop() can't miss a worker: it is either
  // listed before stopping_ is set or never started.
  if (stopping_) return task;
  // Counted before the thread exists, so wait_until_idle() called right after a start does not see
  // zero.
  ++running_;
  workers_.emplace_back([this, operation, task] { run(operation, task); });
  return task;
}

void RemoteConfig::run(Operation operation, const std::shared_ptr<ConfigTask>& task) {
  std::optional<std::string> failure;
  {
    std::unique_lock lock(mutex_);
    // Copied before the waits, so a latency or failure set while this operation waits affects only
    // later ones. An operation never configured gets a default Control: no latency, no failure.
    const Control control = controls_[operation];
    // Only stopping cuts the latency short; a gate change wakes the thread, but the predicate
    // sends it back to waiting. The gate is looked at afterwards.
    changed_.wait_for(lock, control.latency, [this] { return stopping_; });
    changed_.wait(lock, [this] { return gate_open_; });
    if (stopping_) {
      --running_;
      changed_.notify_all();
      return;
    }
    failure = control.failure;
  }
  std::string error;
  if (failure) {
    error = *failure;
  } else {
    error = operation == Operation::FetchAndActivate ? fetch() : activate_from_stored();
  }
  if (!error.empty()) log_warning(fmt::format("Remote config (stand-in): {}", error));
  // Completing comes before the count drops, so once wait_until_idle() returns true the
  // continuations the task held have run too. mutex_ must be free here, since they may call
  // value() or start().
  task->complete(std::move(error));
  const std::lock_guard lock(mutex_);
  --running_;
  changed_.notify_all();
}

std::string RemoteConfig::fetch() {
  std::optional<nlohmann::json> values;
  {
    const std::lock_guard lock(mutex_);
    values = server_values_;
  }
  // Values set in code win; the server file is read only when there are none.
  if (!values) values = read_object(files_.server);
  if (!values) return fmt::format("fetch failed: no JSON object in {}", files_.server);
  const auto folder = files_.stored.substr(0, files_.stored.rfind('/'));
  fs::create_folders(folder);
  std::string error;
  // A failed write only warns: the fetched values are still activated for this run and the
  // operation succeeds.
  if (!fs::write_text(files_.stored, values->dump(), &error)) log_warning(error);
  const std::lock_guard lock(mutex_);
  active_ = std::move(*values);
  return {};
}

std::string RemoteConfig::activate_from_stored() {
  auto stored = read_object(files_.stored);
  // An absent or unusable stored copy counts as success, and active_ keeps what it had.
  if (!stored) return {};
  const std::lock_guard lock(mutex_);
  active_ = std::move(*stored);
  return {};
}

ConfigValue RemoteConfig::value(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  // Tested before the lookup, so a failing key throws even when it has no active value.
  if (const auto failing = failing_reads_.find(key); failing != failing_reads_.end()) {
    throw RemoteConfigError(failing->second);
  }
  const auto found = active_.find(std::string(key));
  return found == active_.end() ? ConfigValue() : ConfigValue(*found);
}

void RemoteConfig::set_latency(Operation operation, std::chrono::milliseconds latency) {
  const std::lock_guard lock(mutex_);
  controls_[operation].latency = latency;
}

void RemoteConfig::set_failure(Operation operation, std::optional<std::string> error) {
  const std::lock_guard lock(mutex_);
  controls_[operation].failure = std::move(error);
}

void RemoteConfig::set_gate_open(bool open) {
  {
    const std::lock_guard lock(mutex_);
    gate_open_ = open;
  }
  changed_.notify_all();
}

void RemoteConfig::set_server_values(nlohmann::json values) {
  const std::lock_guard lock(mutex_);
  server_values_ = std::move(values);
}

void RemoteConfig::fail_reads_of(std::string key, std::string message) {
  const std::lock_guard lock(mutex_);
  failing_reads_[std::move(key)] = std::move(message);
}

bool RemoteConfig::wait_until_idle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Gives false on a time-out, for example while an operation is held at a closed gate.
  return changed_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

}  // namespace engine::sdk::analytics
