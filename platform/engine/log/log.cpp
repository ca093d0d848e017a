/*
 * Routes each log record to captures, console and listeners. The log_* functions build a record
 * and pass it to Logger::log, which serves captures and console on the calling thread, then either
 * dispatches to the listeners or queues the record until deliver_pending runs on the main thread.
 * Captures and the queue each have their own mutex; dispatching_ has none because only the main
 * thread touches it. Whatever throws on the way ends in a fixed line on stderr.
 */
#include "engine/log/log.hpp"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/errors.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/log/log_capture.hpp"

namespace engine {

namespace {

void write_console(const LogRecord& record) {
  fmt::print(stderr, "[{}] {}\n", log_level_name(record.level), record.message);
}

// The last resort, so it prints a constant and formats nothing that could throw again.
void write_lost_record() noexcept { std::fputs("[error] a log record was lost\n", stderr); }

LogRecord exception_record(const std::exception& error) {
  std::string type = exception_type_name(error);
  std::string message = fmt::format("{}: {}", type, error.what());
  return {LogLevel::Exception, std::move(message), {}, std::move(type)};
}

// Rethrowing is the way to get at the object behind an exception_ptr. A foreign type falls out of
// the empty handler to the same return as having no current exception.
LogRecord current_exception_record() {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      return exception_record(error);
    } catch (...) {
    }
  }
  return {LogLevel::Exception, "Unknown exception", {}, {}};
}

void log_at(LogLevel level, std::string_view message) noexcept {
  // Logger::log catches its own failures; this guards the copy of the message made before it is
  // entered.
  try {
    Logger::instance().log({level, std::string(message), {}, {}});
  } catch (...) {
    write_lost_record();
  }
}

// A listener's failure goes to the console only: logging it would hand it
// back to the listeners.
void call_listener(const auto& call) noexcept {
  try {
    call();
  } catch (...) {
    try {
      write_console(current_exception_record());
    } catch (...) {
      write_lost_record();
    }
  }
}

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Resets to false rather than to the earlier value, which is enough because dispatch is not
  // entered while the flag is set.
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::string_view log_level_name(LogLevel level) noexcept {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Assert: return "assert";
    case LogLevel::Exception: return "exception";
  }
  return "unknown";
}

void log_info(std::string_view message) noexcept { log_at(LogLevel::Info, message); }
void log_warning(std::string_view message) noexcept { log_at(LogLevel::Warning, message); }
void log_error(std::string_view message) noexcept { log_at(LogLevel::Error, message); }
void log_assert(std::string_view message) noexcept { log_at(LogLevel::Assert, message); }

void log_exception(const std::exception& error) noexcept {
  try {
    Logger::instance().log(exception_record(error));
  } catch (...) {
    write_lost_record();
  }
}

void log_current_exception() noexcept {
  try {
    Logger::instance().log(current_exception_record());
  } catch (...) {
    write_lost_record();
  }
}

void log_record(LogRecord record) noexcept { Logger::instance().log(std::move(record)); }

Logger& Logger::instance() {
  static Logger logger;
  return logger;
}

void Logger::log(LogRecord record) noexcept {
  try {
    if (!record_in_captures(record)) write_console(record);
    // The thread test comes first so that other threads never read the unguarded flag. A record
    // dispatched here can overtake older ones still waiting in the queue.
    if (is_main_thread() && !dispatching_) {
      dispatch(record);
    } else {
      queue_for_listeners(std::move(record));
    }
  } catch (...) {
    write_lost_record();
  }
}

Event<const LogRecord&>& Logger::listeners() {
  ENGINE_ASSERT_MAIN_THREAD();
  return listeners_;
}

void Logger::deliver_pending() {
  ENGINE_ASSERT_MAIN_THREAD();
  // A listener may call this during a delivery; returning early keeps delivering_ from being
  // swapped while the loop below walks it.
  if (!has_pending_.load() || dispatching_) return;
  {
    const std::lock_guard lock(pending_mutex_);
    // Swapping keeps the lock short and lets listeners log without deadlock: their records go into
    // pending_, now the emptied buffer of the last delivery.
    delivering_.swap(pending_);
    has_pending_.store(false);
  }
  for (const LogRecord& record : delivering_) dispatch(record);
  delivering_.clear();
}

void Logger::attach(LogCapture& capture) {
  const std::lock_guard lock(captures_mutex_);
  captures_.push_back(&capture);
}

void Logger::detach(LogCapture& capture) {
  // record_in_captures holds this mutex for its whole loop, so once detach returns no thread is
  // still appending to the capture.
  const std::lock_guard lock(captures_mutex_);
  std::erase(captures_, &capture);
}

bool Logger::record_in_captures(const LogRecord& record) {
  const std::lock_guard lock(captures_mutex_);
  bool silenced = false;
  for (LogCapture* capture : captures_) {
    capture->append(record);
    // Append comes first and the loop never stops early, so a silencing capture doesn't keep later
    // ones from recording.
    silenced = silenced || capture->silences_console();
  }
  return silenced;
}

void Logger::dispatch(const LogRecord& record) {
  const FlagScope scope(dispatching_);
  listeners_.raise_with([](const auto& call) { call_listener(call); }, record);
}

void Logger::queue_for_listeners(LogRecord record) {
  const std::lock_guard lock(pending_mutex_);
  pending_.push_back(std::move(record));
  has_pending_.store(true);
}

}  // namespace engine
