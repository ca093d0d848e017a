#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_op.hpp"
#include "engine/web/transfer.hpp"

namespace engine::web {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

// One GET, made by WebClient::get. Main thread only. Its readable state
// changes only when the client publishes (once per frame), so it is never
// done inside the call that started it and every reader in a frame sees the
// same values. Completion handlers (AsyncOp::on_completed) run at that
// publication.
class WebRequest final : public AsyncOp {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Made by WebClient only.
  WebRequest(Key, std::string url, std::shared_ptr<Transfer> transfer);

  const std::string& url() const { return url_; }
  WebResult result() const { return result_; }
  const std::string& error() const { return error_; }
  // 0 until a response arrives.
  int response_code() const { return snapshot_.response_code; }
  // The latest response's field, ignoring ASCII case; readable while the
  // body still arrives.
  std::optional<std::string> response_header(std::string_view name) const;
  const HttpHeaders& response_headers() const { return snapshot_.headers; }
  std::uint64_t downloaded_bytes() const { return snapshot_.received_bytes; }
  // Bytes over Content-Length, at most 1; without Content-Length 0 until
  // Success, then 1.
  float download_progress() const { return download_progress_; }
  // Filled when done (also for a ProtocolError).
  const std::vector<std::uint8_t>& body() const { return body_; }
  // Whether the connection ended cleanly before Content-Length bytes arrived
  // (a ConnectionError for a plain GET; bundle downloads judge it otherwise).
  bool truncated() const { return truncated_; }
  std::string text() const { return {body_.begin(), body_.end()}; }

  // Done at the next publication with ConnectionError "Request aborted".
  void abort() { abort_requested_ = true; }
  // Aborts, frees the body and drops the completion handlers: nothing is
  // called afterwards. Destroying the last handle does the same.
  void dispose();
  bool is_disposed() const { return disposed_; }

 private:
  friend class WebClient;

  // Copies the transfer's state; returns whether the request has ended.
  // The client then calls complete(), after every request got its values.
  bool publish();
  void end(WebResult result, std::string error);
  void judge_finished();
  void update_progress();

  std::string url_;
  std::shared_ptr<Transfer> transfer_;  // null when refused before starting
  TransferSnapshot snapshot_;
  std::optional<std::uint64_t> content_length_;
  WebResult result_ = WebResult::InProgress;
  std::string error_;
  std::string refusal_;  // ends the request at the first publication
  float download_progress_ = 0;
  std::vector<std::uint8_t> body_;
  bool abort_requested_ = false;
  bool disposed_ = false;
  bool truncated_ = false;
};

}  // namespace engine::web
