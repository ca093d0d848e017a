/*
 * Records SIGINT and SIGTERM in one process-wide flag that the owner polls.
 */
#include "engine/app/quit_signals.hpp"

#include <atomic>

namespace engine {

namespace {

// A signal handler can reach nothing but a flag like this one.
std::atomic<bool> g_quit_signalled{false};
// A lock inside the handler could deadlock with the code it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void on_quit_signal(int /*signal*/) { g_quit_signalled.store(true); }

void install(int signal, struct sigaction& previous) {
  struct sigaction action{};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, &previous);
}

}  // namespace

QuitSignals::QuitSignals() {
  // Drops a signal left over from an earlier instance.
  g_quit_signalled.store(false);
  install(SIGINT, previous_interrupt_);
  install(SIGTERM, previous_terminate_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previous_interrupt_, nullptr);
  sigaction(SIGTERM, &previous_terminate_, nullptr);
}

// Reads and clears in one step, so a signal arriving in between is not lost.
bool QuitSignals::take() { return g_quit_signalled.exchange(false); }

}  // namespace engine
