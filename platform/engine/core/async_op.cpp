/*
 * Keeps completion handlers until complete() runs them, once and in the order added; done_ is set
 * first, so a handler added meanwhile runs at once.
 */
#include "engine/core/async_op.hpp"

#include "engine/core/failure_boundary.hpp"

namespace engine {

void AsyncOp::on_completed(std::function<void(AsyncOp&)> handler) {
  if (done_) {
    guarded_call([&] { handler(*this); });
    return;
  }
  handlers_.push_back(std::move(handler));
}

void AsyncOp::complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  auto handlers = std::move(handlers_);
  for (auto& handler : handlers) guarded_call([&] { handler(*this); });
}

}  // namespace engine
