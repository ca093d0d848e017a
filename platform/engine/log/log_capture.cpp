/*
 * Stores a copy of each record the Logger hands over and answers queries about them. Construction
 * registers the capture and destruction removes it; in between, append may run on any thread, so
 * every access to records_ takes mutex_. The contains overloads go through find, and find through
 * first_where.
 */
#include "engine/log/log_capture.hpp"

#include <algorithm>

namespace engine {

LogCapture::LogCapture(Console console) : console_(console) { Logger::instance().attach(*this); }

// Detaching in the body means the Logger has let go before the mutex and the records are
// destroyed.
LogCapture::~LogCapture() { Logger::instance().detach(*this); }

std::vector<LogRecord> LogCapture::records() const {
  const std::lock_guard lock(mutex_);
  return records_;
}

std::size_t LogCapture::count(LogLevel level) const {
  const std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                [level](const LogRecord& r) { return r.level == level; }));
}

bool LogCapture::contains(std::string_view substring) const { return find(substring).has_value(); }

bool LogCapture::contains(LogLevel level, std::string_view substring) const {
  return find(level, substring).has_value();
}

// An empty substring matches every message, so this then returns the first record, if there is
// one.
std::optional<LogRecord> LogCapture::find(std::string_view substring) const {
  return first_where([substring](const LogRecord& r) {
    return r.message.find(substring) != std::string::npos;
  });
}

std::optional<LogRecord> LogCapture::find(LogLevel level, std::string_view substring) const {
  return first_where([level, substring](const LogRecord& r) {
    return r.level == level && r.message.find(substring) != std::string::npos;
  });
}

void LogCapture::clear() {
  const std::lock_guard lock(mutex_);
  records_.clear();
}

void LogCapture::append(const LogRecord& record) {
  const std::lock_guard lock(mutex_);
  records_.push_back(record);
}

template <class Predicate>
std::optional<LogRecord> LogCapture::first_where(Predicate predicate) const {
  const std::lock_guard lock(mutex_);
  const auto found = std::find_if(records_.begin(), records_.end(), predicate);
  if (found == records_.end()) return std::nullopt;
  // Returns a copy made under the lock, which stays valid after clear or further appends.
  return *found;
}

}  // namespace engine
