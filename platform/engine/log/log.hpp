#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

// Lower-case level name, as the console tags records: "info", "warning", ...
std::string_view log_level_name(LogLevel level) noexcept;

struct LogRecord {
  LogLevel level = LogLevel::Info;
  std::string message;      // UTF-8
  std::string stack_trace;  // one frame per line, may be empty
  std::string exception_type;  // set at exception level when the type is known
};

// Logging never throws. Any thread may log.
void log_info(std::string_view message) noexcept;
void log_warning(std::string_view message) noexcept;
void log_error(std::string_view message) noexcept;
void log_assert(std::string_view message) noexcept;
// Exception level; the message reads "<type name>: <what>".
void log_exception(const std::exception& error) noexcept;
// Inside a catch block: logs the exception being handled. Anything that is
// not a std::exception is logged as "Unknown exception".
void log_current_exception() noexcept;
void log_record(LogRecord record) noexcept;

class LogCapture;

// The log's sinks, one per process because the console they write to is. A
// record goes at once to every live LogCapture and to the console (stderr,
// one "[level] message" line, bytes untouched) unless a capture silences it.
// Listeners run on the main thread only: a record logged there reaches them
// at once; one logged on another thread, or while listeners are running,
// waits for the next deliver_pending(). A listener that throws is reported on
// the console only, never to the log again.
class Logger {
 public:
  static Logger& instance();

  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void log(LogRecord record) noexcept;

  // Main thread only.
  Event<const LogRecord&>& listeners();
  // Main thread only: hands the waiting records to the listeners, in logging
  // order. Records logged meanwhile wait for the next call.
  void deliver_pending();

 private:
  friend class LogCapture;

  Logger() = default;

  void attach(LogCapture& capture);
  void detach(LogCapture& capture);
  // Returns whether the console is silenced.
  bool record_in_captures(const LogRecord& record);
  void dispatch(const LogRecord& record);
  void queue_for_listeners(LogRecord record);

  std::mutex captures_mutex_;
  std::vector<LogCapture*> captures_;

  std::mutex pending_mutex_;
  std::vector<LogRecord> pending_;
  std::vector<LogRecord> delivering_;
  std::atomic<bool> has_pending_{false};

  Event<const LogRecord&> listeners_;
  bool dispatching_ = false;
};

}  // namespace engine
