/*
 * Wraps caught exceptions in a message that names the place and the type, and writes them to the
 * engine log. The logging functions meet in LogExceptionRecord, which builds the record. They are
 * noexcept and may be called from a catch block: if building the text throws, a fixed line is
 * logged instead.
 */
#include "service/core/logging/catched_exception.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/type_name.hpp"
#include "engine/log/log.hpp"

namespace KWO {

namespace {

constexpr std::string_view kEmptyFrame = " (at <00000000000000000000000000000000>:0)";
constexpr std::string_view kTraceEnd = "\n^^^";

std::string WithoutEmptyFrames(std::string trace) {
  // The search resumes at the same position, because erasing moves the following text there;
  // markers standing back to back are all removed.
  for (auto at = trace.find(kEmptyFrame); at != std::string::npos; at = trace.find(kEmptyFrame, at)) {
    trace.erase(at, kEmptyFrame.size());
  }
  return trace;
}

std::string TraceOf(const std::exception& e) {
  // Only a CatchedException yields a trace here. For other types it is empty, and the stored trace
  // is just the closing "^^^" line.
  if (const auto* wrapped = dynamic_cast<const CatchedException*>(&e)) return wrapped->StackTrace();
  return {};
}

}  // namespace

std::string ExceptionTypeName(const std::exception& e) {
  if (const auto* engine_error = dynamic_cast<const engine::EngineError*>(&e)) {
    return std::string(engine_error->type_name());
  }
  if (dynamic_cast<const CatchedException*>(&e)) return "CatchedException";
  // The dynamic type is used, so a std::runtime_error caught as std::exception gives
  // "runtime_error".
  return std::string(engine::strip_namespaces(engine::demangled_type_name(typeid(e))));
}

// Prefix "Load" and a runtime_error saying "no file" give "Load runtime_error - no file". Wrapping
// a CatchedException again keeps its trace and adds a second "^^^" line.
CatchedException::CatchedException(std::string_view prefix, const std::exception& caught)
    : message_(fmt::format("{} {} - {}", prefix, ExceptionTypeName(caught), caught.what())),
      stack_trace_(WithoutEmptyFrames(TraceOf(caught)) + std::string(kTraceEnd)) {}

void LogExceptionRecord(std::string_view type, std::string_view message, std::string_view stack_trace) noexcept {
  try {
    engine::log_record({engine::LogLevel::Exception, fmt::format("{}: {}", type, message), std::string(stack_trace),
                        std::string(type)});
  } catch (...) {
    engine::log_error("a caught exception could not be logged");
  }
}

void LogFailureAsException(std::string_view prefix, const std::string& message) noexcept {
  try {
    // The text travels as a runtime_error, so the log shows that type name. Creating it can throw
    // before Log is entered, which is why this function has its own try.
    CatchedException::Log(prefix, std::runtime_error(message));
  } catch (...) {
    engine::log_error("a failure could not be logged");
  }
}

void CatchedException::Log(std::string_view prefix, const std::exception& e) noexcept {
  try {
    const CatchedException wrapped(prefix, e);
    // The record carries the wrapper's type; the caught type appears inside the message.
    LogExceptionRecord("CatchedException", wrapped.Message(), wrapped.StackTrace());
  } catch (...) {
    engine::log_error("a caught exception could not be logged");
  }
}

namespace Utils {
void LogException(const std::exception& e, std::string_view prefix) noexcept { CatchedException::Log(prefix, e); }
}  // namespace Utils

}  // namespace KWO
