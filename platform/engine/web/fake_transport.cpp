/*
 * Plays scripted answers to transfers without any network or thread. start() pairs the transfer
 * with a copy of its URL's answer, and each advance() then steps the active ones: respond once,
 * send the bytes due by now, then check for the end and the time-outs. A step that returns false
 * drops the transfer from the active list, by which time the Transfer has already been told how it
 * ended. Time comes only from the value given to advance().
 */
#include "engine/web/fake_transport.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::web {
namespace {

std::string_view reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "";
  }
}

// An unlisted status gets no trailing space: 418 gives "HTTP/1.1 418".
std::string status_line(int status) {
  const std::string_view reason = reason_phrase(status);
  return reason.empty() ? fmt::format("HTTP/1.1 {}", status) : fmt::format("HTTP/1.1 {} {}", status, reason);
}

}  // namespace

// Replaces an earlier answer for the URL; transfers already started keep the copy they took.
void FakeTransport::respond(std::string url, FakeResponse response) {
  responses_.insert_or_assign(std::move(url), std::move(response));
}

int FakeTransport::request_count(std::string_view url) const {
  return static_cast<int>(std::count_if(started_.begin(), started_.end(),
                                        [&](const auto& transfer) { return transfer->url() == url; }));
}

void FakeTransport::start(std::shared_ptr<Transfer> transfer) {
  const auto found = responses_.find(transfer->url());
  FakeResponse response;
  if (found != responses_.end()) {
    response = found->second;
  } else {
    response.connection_error = "Couldn't connect to server";
  }
  // Copied here before the next line moves the pointer. This list is never trimmed, so request
  // counts include ended and cancelled transfers.
  started_.push_back(transfer);
  active_.push_back({std::move(transfer), std::move(response)});
}

void FakeTransport::cancel(const std::shared_ptr<Transfer>& transfer) {
  const auto removed = std::erase_if(active_, [&](const Active& active) { return active.transfer == transfer; });
  // Cancelling a transfer that has ended or was cancelled before removes nothing and is not
  // counted.
  if (removed > 0) ++cancel_count_;
}

void FakeTransport::advance(double unscaled_seconds) {
  std::erase_if(active_, [&](Active& active) { return !step(active, unscaled_seconds); });
}

bool FakeTransport::step(Active& active, double now) {
  if (!active.responded && !respond_now(active, now)) return false;
  // Bytes go out before the time-outs are judged, so a body completed in this step finishes even
  // if a limit has also passed.
  if (!send_due_bytes(active, now)) return false;
  Transfer& transfer = *active.transfer;
  const FakeResponse& response = active.response;
  // An unset truncate_after never equals a number. An empty body matches at once and finishes in
  // the same step as its response.
  if (active.sent == response.body.size() || active.sent == response.truncate_after) {
    transfer.finish();
    return false;
  }
  const WebRequestOptions& options = transfer.options();
  if (now - active.last_byte_at >= options.no_progress_timeout_seconds) {
    transfer.fail(fmt::format("No data received for {} s", options.no_progress_timeout_seconds));
    return false;
  }
  // Counted from the response, not from start(); 0 turns this limit off.
  if (options.total_timeout_seconds > 0 && now - active.responded_at >= options.total_timeout_seconds) {
    transfer.fail(fmt::format("Transfer took longer than {} s", options.total_timeout_seconds));
    return false;
  }
  return true;
}

bool FakeTransport::respond_now(Active& active, double now) {
  Transfer& transfer = *active.transfer;
  const FakeResponse& response = active.response;
  if (response.connection_error) {
    transfer.fail(*response.connection_error);
    return false;
  }
  transfer.begin_response(response.status, status_line(response.status));
  for (const auto& [name, value] : response.headers) transfer.add_header(name, value);
  // Announces the full body size even when truncate_after will cut the body short, which lets the
  // reader notice the truncation.
  if (response.send_content_length) transfer.add_header("Content-Length", std::to_string(response.body.size()));
  active.responded = true;
  active.responded_at = now;
  active.last_byte_at = now;
  return true;
}

bool FakeTransport::send_due_bytes(Active& active, double now) {
  const FakeResponse& response = active.response;
  std::size_t due = response.body.size();
  if (response.bytes_per_second > 0) {
    // At 100 bytes/s and 0.25 s after the response, 25 bytes are due in total; with 10 already
    // sent, the next 15 go out.
    due = std::min(due, static_cast<std::size_t>(std::floor((now - active.responded_at) * response.bytes_per_second)));
  }
  if (response.stall_after) due = std::min(due, *response.stall_after);
  if (response.truncate_after) due = std::min(due, *response.truncate_after);
  // Returns without touching last_byte_at, so the no-progress time keeps running during a stall.
  if (due <= active.sent) return true;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
  if (!active.transfer->append_body({bytes + active.sent, due - active.sent})) return false;
  active.sent = due;
  active.last_byte_at = now;
  return true;
}

}  // namespace engine::web
