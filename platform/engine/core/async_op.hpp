#pragma once

#include <functional>
#include <vector>

namespace engine {

// An operation that completes over several frames (scene loads, web
// requests). Routines can wait on it; a completion handler added after
// completion runs at once.
class AsyncOp {
 public:
  virtual ~AsyncOp() = default;
  bool is_done() const { return done_; }
  virtual float progress() const { return done_ ? 1.f : progress_; }
  void on_completed(std::function<void(AsyncOp&)> handler);

 protected:
  void set_progress(float progress) { progress_ = progress; }
  // Marks the operation done and runs the completion handlers, each guarded.
  void complete();

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void(AsyncOp&)>> handlers_;
};

}  // namespace engine
