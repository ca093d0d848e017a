#pragma once

#include <memory>

#include "engine/web/transfer.hpp"

namespace engine::web {

// Moves transfers' bytes. start() and cancel() are called on the main thread;
// a transport reports into the Transfer only (from any thread) and never
// touches engine state.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void start(std::shared_ptr<Transfer> transfer) = 0;
  // Stops the transfer and closes its connection; it may still be reported
  // into until the transport has seen the cancel, which nobody reads.
  virtual void cancel(const std::shared_ptr<Transfer>& transfer) = 0;
  // Main thread, once per frame, right before the state is published.
  virtual void advance(double /*unscaled_seconds*/) {}
};

}  // namespace engine::web
