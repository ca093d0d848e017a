#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace KWO {

// A caught exception wrapped with a short text saying where it was caught:
// the message reads prefix + " " + caught type + " - " + caught message, and
// the stack trace is the caught one (our own errors carry one) cleaned of
// empty frame markers, ending with a "^^^" line.
class CatchedException : public std::exception {
 public:
  CatchedException(std::string_view prefix, const std::exception& caught);

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  const std::string& StackTrace() const noexcept { return stack_trace_; }

  // Logs a new CatchedException at exception level, without a channel tag.
  static void Log(std::string_view prefix, const std::exception& e) noexcept;

 private:
  std::string message_;
  std::string stack_trace_;
};

// Type name of an exception as logs of the service layer show it: the engine
// error's own name, else the unqualified C++ type name ("runtime_error").
std::string ExceptionTypeName(const std::exception& e);

// Writes an exception-level record "<type>: <message>" with a stack trace.
void LogExceptionRecord(std::string_view type, std::string_view message, std::string_view stack_trace) noexcept;

// Logs a failure reported as text (a file operation's error) as a caught
// exception with the prefix.
void LogFailureAsException(std::string_view prefix, const std::string& message) noexcept;

namespace Utils {
void LogException(const std::exception& e, std::string_view prefix) noexcept;
}  // namespace Utils

}  // namespace KWO
