#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"

namespace engine {

// Test capture: while alive it records every log record, from any thread, at
// the moment it is logged. Captures nest: every live capture records, and the
// console stays silent while any live capture silences it.
class LogCapture {
 public:
  enum class Console { Silence, Keep };

  explicit LogCapture(Console console = Console::Silence);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> records() const;
  std::size_t count(LogLevel level) const;
  bool contains(std::string_view substring) const;
  bool contains(LogLevel level, std::string_view substring) const;
  // First record whose message contains the substring.
  std::optional<LogRecord> find(std::string_view substring) const;
  std::optional<LogRecord> find(LogLevel level, std::string_view substring) const;
  void clear();

 private:
  friend class Logger;

  void append(const LogRecord& record);
  bool silences_console() const { return console_ == Console::Silence; }
  template <class Predicate>
  std::optional<LogRecord> first_where(Predicate predicate) const;

  const Console console_;
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
};

}  // namespace engine
