#pragma once

#include <csignal>

namespace engine {

// Turns SIGINT and SIGTERM into a quit request while alive. The handler only
// sets a flag; the run loop polls it once a frame and asks the engine to quit.
// The previous handlers come back on destruction.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether a signal arrived since the last call.
  bool take();

 private:
  struct sigaction previous_interrupt_{};
  struct sigaction previous_terminate_{};
};

}  // namespace engine
