/*
 * Turns a transfer's snapshot into the values a request shows. publish() looks at a refusal first,
 * then an abort, then the transfer's stage, and judge_finished() picks the result of a finished
 * one. Each ending passes through end(), which drops the transfer, so publish() must not run again
 * once it has returned true.
 */
#include "engine/web/web_request.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine::web {
namespace {

// Accepts only a whole decimal number between optional blanks: " 120 " gives 120, while "12a",
// "-1" or an overflowing value counts as no length at all.
std::optional<std::uint64_t> parse_length(const std::optional<std::string>& field) {
  if (!field) return std::nullopt;
  const std::string_view text = *field;
  const std::size_t begin = text.find_first_not_of(" \t");
  const std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string_view::npos) return std::nullopt;
  std::uint64_t value = 0;
  const auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end + 1, value);
  if (error != std::errc{} || stop != text.data() + end + 1) return std::nullopt;
  return value;
}

}  // namespace

WebRequest::WebRequest(Key, std::string url, std::shared_ptr<Transfer> transfer)
    : url_(std::move(url)), transfer_(std::move(transfer)) {}

std::optional<std::string> WebRequest::response_header(std::string_view name) const {
  return find_header(snapshot_.headers, name);
}

void WebRequest::dispose() {
  abort_requested_ = true;
  disposed_ = true;
  body_ = {};
}

bool WebRequest::publish() {
  if (!refusal_.empty()) {
    end(WebResult::ConnectionError, refusal_);
    return true;
  }
  // Checked before the snapshot, so an abort wins even over a transfer that has finished
  // meanwhile.
  if (abort_requested_) {
    end(WebResult::ConnectionError, "Request aborted");
    return true;
  }
  snapshot_ = transfer_->snapshot();
  content_length_ = parse_length(find_header(snapshot_.headers, "Content-Length"));
  update_progress();
  switch (snapshot_.stage) {
    case TransferStage::Running:
      return false;
    case TransferStage::Failed:
      end(WebResult::ConnectionError, snapshot_.error);
      return true;
    case TransferStage::Finished:
      // Taken before judging, so an error response keeps its body too.
      body_ = transfer_->take_body();
      judge_finished();
      return true;
  }
  return false;
}

void WebRequest::judge_finished() {
  // The status comes first: a 404 whose body is cut short is a ProtocolError and is not marked
  // truncated.
  if (snapshot_.response_code >= 400) {
    end(WebResult::ProtocolError, snapshot_.status_line);
  } else if (content_length_ && snapshot_.received_bytes < *content_length_) {
    truncated_ = true;
    end(WebResult::ConnectionError,
        fmt::format("Transfer ended after {} of {} bytes", snapshot_.received_bytes, *content_length_));
  } else {
    end(WebResult::Success, {});
    download_progress_ = 1;
  }
}

void WebRequest::update_progress() {
  if (content_length_ && *content_length_ > 0) {
    // The cap matters when more bytes arrive than were announced; 50 of 200 bytes gives 0.25.
    download_progress_ =
        std::min(1.f, static_cast<float>(static_cast<double>(snapshot_.received_bytes) / *content_length_));
  }
  set_progress(download_progress_);
}

void WebRequest::end(WebResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  transfer_.reset();
}

}  // namespace engine::web
