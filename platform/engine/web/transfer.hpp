#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/change_signal.hpp"
#include "engine/web/http_headers.hpp"
#include "engine/web/web_request_options.hpp"

namespace engine::web {

// How far a transfer has come, as a transport reports it.
enum class TransferStage { Running, Finished, Failed };

// A copy of a transfer's state without the body.
struct TransferSnapshot {
  TransferStage stage = TransferStage::Running;
  int response_code = 0;     // 0 until a status line arrives
  std::string status_line;   // "HTTP/1.1 404 Not Found"
  HttpHeaders headers;       // of the latest response
  std::uint64_t received_bytes = 0;
  std::string error;         // set when Failed
};

// The state one GET shares between a transport's thread and the main thread.
// The transport writes raw facts (status line, headers, body bytes, how it
// ended); the request judges them. "Finished" means the connection ended
// cleanly or early after a response: a body shorter than its Content-Length
// is still Finished, so callers can tell truncation from failure.
class Transfer {
 public:
  Transfer(std::string url, WebRequestOptions options, std::shared_ptr<ChangeSignal> signal = {});

  const std::string& url() const { return url_; }
  const WebRequestOptions& options() const { return options_; }

  // Transport side, any one thread. Nothing changes once the transfer ended.
  // A new status line starts a new response (after a redirect): headers reset.
  void begin_response(int code, std::string_view status_line);
  void add_header(std::string_view name, std::string_view value);
  // False (and the transfer Failed) when the body would pass the cap or
  // cannot be written to the options' body file.
  bool append_body(std::span<const std::uint8_t> bytes);
  void finish();
  void fail(std::string_view error);

  // Main thread.
  TransferSnapshot snapshot() const;
  // Moves the body out; called once the transfer ended.
  std::vector<std::uint8_t> take_body();

 private:
  bool ended() const { return state_.stage != TransferStage::Running; }
  // Under the lock: stores the bytes in memory or the body file.
  bool store(std::span<const std::uint8_t> bytes);
  void end(TransferStage stage, std::string_view error);
  void changed();

  const std::string url_;
  const WebRequestOptions options_;
  const std::shared_ptr<ChangeSignal> signal_;
  mutable std::mutex mutex_;
  TransferSnapshot state_;
  std::vector<std::uint8_t> body_;
  std::ofstream body_file_;  // open while a file-sunk transfer runs
};

}  // namespace engine::web
