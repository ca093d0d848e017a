#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::sdk::analytics {

// A remote-configuration operation that completes on a worker thread. A
// continuation attached with then() runs exactly once: on the completing
// worker, or at once on the caller when the task is already done. A failed
// task completes too (succeeded() false, error() says why).
class ConfigTask : public std::enable_shared_from_this<ConfigTask> {
 public:
  using Continuation = std::function<void(const ConfigTask&)>;

  void then(Continuation continuation);

  bool is_done() const;
  bool succeeded() const;
  std::string error() const;

  // The worker's side.
  void complete(std::string error = {});

 private:
  mutable std::mutex mutex_;
  bool done_ = false;
  std::string error_;
  std::vector<Continuation> continuations_;
};

}  // namespace engine::sdk::analytics
